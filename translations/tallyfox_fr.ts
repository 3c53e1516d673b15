<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Tallyfox</source>
        <translation>Tallyfox</translation>
    </message>
    <message>
        <source>Open Theirs</source>
        <translation>Ouvrir leur version</translation>
    </message>
    <message>
        <source>Keep Mine as a Copy…</source>
        <translation>Garder la mienne en copie…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tallyfox opened it.</source>
        <translation>%1 a été modifié par un autre programme depuis que Tallyfox l’a ouvert.</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away by another program since Tallyfox opened it.</source>
        <translation>%1 a été supprimé ou déplacé par un autre programme depuis que Tallyfox l’a ouvert.</translation>
    </message>
    <message>
        <source>%1 (mine).tfx</source>
        <translation>%1 (la mienne).tfx</translation>
    </message>
    <message>
        <source>Keep Mine as a Copy</source>
        <translation>Garder la mienne en copie</translation>
    </message>
    <message>
        <source>%1 is the file the other program wrote. Choose another name for yours.</source>
        <translation>%1 est le fichier écrit par l’autre programme. Choisissez un autre nom pour le vôtre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not accepted: %2

Go back to the entry to correct it, or exit without it and keep the value shown before.</source>
        <translation>« %1 » n’a pas été accepté : %2

Revenez à la saisie pour la corriger, ou quittez sans elle et gardez la valeur affichée auparavant.</translation>
    </message>
    <message>
        <source>Go Back to the Entry</source>
        <translation>Revenir à la saisie</translation>
    </message>
    <message>
        <source>Exit Without It</source>
        <translation>Quitter sans elle</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Ouvrir un fichier Tallyfox</translation>
    </message>
    <message>
        <source>There is no budget
%1
any more, so it has left the list of recent budgets.</source>
        <translation>Le budget
%1
n’existe plus ; il a donc quitté la liste des budgets récents.</translation>
    </message>
</context>
<context>
    <name>DebtPlan</name>
    <message>
        <source>The wants come to %1: a cut cannot be more.</source>
        <translation>Les envies font %1 : une réduction ne peut pas dépasser ce montant.</translation>
    </message>
</context>
<context>
    <name>DebtPlanPrint</name>
    <message>
        <source>, freeing %1</source>
        <translation>, ce qui libère %1</translation>
    </message>
</context>
<context>
    <name>DebtPlanReport</name>
    <message>
        <source>Tallyfox Debt-Free Plan</source>
        <translation>Tallyfox – Plan de désendettement</translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>Monthly Expenses</source>
        <translation>Dépenses mensuelles</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Dépense</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>Besoin</translation>
    </message>
    <message>
        <source>Want</source>
        <translation>Envie</translation>
    </message>
    <message>
        <source>Total Monthly Wants:</source>
        <translation>Total des envies :</translation>
    </message>
    <message>
        <source>Total Monthly Needs:</source>
        <translation>Total des besoins :</translation>
    </message>
    <message>
        <source>Total Monthly Expenses:</source>
        <translation>Total des dépenses :</translation>
    </message>
    <message>
        <source>Monthly Income</source>
        <translation>Revenu mensuel</translation>
    </message>
    <message>
        <source>Income - Expenses (all)</source>
        <translation>Revenu - Dépenses (toutes)</translation>
    </message>
    <message>
        <source>Income - Needs</source>
        <translation>Revenu - Besoins</translation>
    </message>
    <message>
        <source>Debts</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Créancier</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Monthly Interest</source>
        <translation>Intérêts mensuels</translation>
    </message>
    <message>
        <source>Total Debt:</source>
        <translation>Total des dettes :</translation>
    </message>
    <message>
        <source>Debt-Free Plan</source>
        <translation>Plan de désendettement</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <translation>Ordre : %1</translation>
    </message>
    <message>
        <source>Tallyfox Budget Details</source>
        <translation>Tallyfox – Détail du budget</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Can&apos;t Open TFX</source>
        <translation>Impossible d’ouvrir le TFX</translation>
    </message>
    <message>
        <source>The document %1 was not opened and no file was changed: it is %2.</source>
        <translation>Le document %1 n’a pas été ouvert et aucun fichier n’a été modifié : il est %2.</translation>
    </message>
    <message>
        <source>Can&apos;t Create File</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t Open New File</source>
        <translation>Impossible d’ouvrir le nouveau fichier</translation>
    </message>
    <message>
        <source>Can&apos;t Add First Record</source>
        <translation>Impossible d’ajouter le premier enregistrement</translation>
    </message>
    <message>
        <source>  Tallyfox starts as it does the first time.</source>
        <translation>  Tallyfox démarre comme la première fois.</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Ouvrir un fichier Tallyfox</translation>
    </message>
    <message>
        <source>There is no file
%1
to open.

Tallyfox starts with the budget it would open without it.</source>
        <translation>Il n’y a pas de fichier
%1
à ouvrir.

Tallyfox démarre avec le budget qu’il ouvrirait sans lui.</translation>
    </message>
    <message>
        <source>

Tallyfox starts with the budget it would open without it.</source>
        <translation>

Tallyfox démarre avec le budget qu’il ouvrirait sans lui.</translation>
    </message>
    <message>
        <source>The document %1 was not opened and no file was changed: %2.  Move that file away, then open the document again.</source>
        <translation>Le document %1 n’a pas été ouvert et aucun fichier n’a été modifié : %2.  Déplacez ce fichier ailleurs, puis ouvrez de nouveau le document.</translation>
    </message>
    <message>
        <source>The document %1 was made by a newer Tallyfox: its format is version %2, and this Tallyfox reads versions 1 to %3.  Open it with the newer Tallyfox.</source>
        <translation>Le document %1 a été créé par un Tallyfox plus récent : son format est la version %2, et ce Tallyfox lit les versions 1 à %3.  Ouvrez-le avec le Tallyfox plus récent.</translation>
    </message>
    <message>
        <source>Can&apos;t Add Saved Record</source>
        <translation>Impossible d’ajouter l’enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>Can&apos;t Store Plan Settings</source>
        <translation>Impossible d’enregistrer les réglages du plan</translation>
    </message>
    <message>
        <source>Create a New TFX File</source>
        <translation>Créer un nouveau fichier TFX</translation>
    </message>
    <message>
        <source>Open a Different TFX File</source>
        <translation>Ouvrir un autre fichier TFX</translation>
    </message>
    <message>
        <source>Save TFX File As ...</source>
        <translation>Enregistrer le fichier TFX sous ...</translation>
    </message>
    <message>
        <source>Can&apos;t Close TFX</source>
        <translation>Impossible de fermer le TFX</translation>
    </message>
    <message>
        <source>Can&apos;t Copy TFX</source>
        <translation>Impossible de copier le TFX</translation>
    </message>
    <message>
        <source>Open the Example Budget</source>
        <translation>Ouvrir le budget d’exemple</translation>
    </message>
    <message>
        <source>The example budget that comes with Tallyfox is not installed.
It belongs in
%1</source>
        <translation>Le budget d’exemple fourni avec Tallyfox n’est pas installé.
Il devrait se trouver dans
%1</translation>
    </message>
    <message>
        <source>The example budget could not be copied into
%1

%2</source>
        <translation>Le budget d’exemple n’a pas pu être copié dans
%1

%2</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Erreur de disque</translation>
    </message>
    <message>
        <source>Opened to Look At</source>
        <translation>Ouvert en lecture seule</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no change to %2 could be saved.

Tallyfox shows the budget as it is and takes no changes. To change it, save a copy with File &gt; Save As in a folder you can write to.</source>
        <translation>Le dossier %1 n’est pas accessible en écriture : aucune modification de %2 n’a pu être enregistrée.

Tallyfox affiche le budget tel qu’il est et n’accepte aucune modification. Pour le modifier, enregistrez-en une copie avec Fichier &gt; Enregistrer sous dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written; save a copy with File &gt; Save As to change the budget</source>
        <translation>le dossier %1 n’est pas accessible en écriture ; enregistrez une copie avec Fichier &gt; Enregistrer sous pour modifier le budget</translation>
    </message>
    <message>
        <source>The plan&apos;s settings were not kept with the budget: %1.</source>
        <translation>Les réglages du plan n’ont pas été gardés avec le budget : %1.</translation>
    </message>
    <message>
        <source>Can&apos;t Store Line Names</source>
        <translation>Impossible d’enregistrer les noms des lignes</translation>
    </message>
    <message>
        <source>The line names were not kept with the budget: %1.</source>
        <translation>Les noms des lignes n’ont pas été gardés avec le budget : %1.</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>Debt-Free Plan</source>
        <translation>Plan de désendettement</translation>
    </message>
    <message>
        <source>Pay each &amp;month:</source>
        <translation>Payer chaque &amp;mois :</translation>
    </message>
    <message>
        <source>Amount a month</source>
        <translation>Montant par mois</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Et si</translation>
    </message>
    <message>
        <source>Cut &amp;wants by</source>
        <translation>Réduire les &amp;envies de</translation>
    </message>
    <message>
        <source>amount or %</source>
        <translation>montant ou %</translation>
    </message>
    <message>
        <source>Pay e&amp;xtra each month</source>
        <translation>Payer en &amp;plus chaque mois</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>&amp;Payments</source>
        <translation>&amp;Paiements</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>intérêts</translation>
    </message>
    <message>
        <source>Pay &amp;sooner</source>
        <translation>Payer plus &amp;tôt</translation>
    </message>
    <message>
        <source>Pay &amp;later</source>
        <translation>Payer plus &amp;tard</translation>
    </message>
    <message>
        <source>Debt-free &amp;by:</source>
        <translation>Sans dette &amp;en :</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Pas de date</translation>
    </message>
    <message>
        <source>One-off &amp;amount in</source>
        <translation>&amp;Versement unique en</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Les trois ordres</translation>
    </message>
    <message>
        <source>Where to c&amp;ut: each want dropped alone, at the amount above</source>
        <translation>Où ré&amp;duire : chaque envie supprimée seule, au montant ci-dessus</translation>
    </message>
    <message>
        <source>Still owed, month by month</source>
        <translation>Reste dû, mois par mois</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Échéancier</translation>
    </message>
    <message>
        <source>&amp;Each debt</source>
        <translation>&amp;Chaque dette</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Required payment: </source>
        <translation>Paiement exigé : </translation>
    </message>
    <message>
        <source>The amount cannot be below 0.</source>
        <translation>Le montant ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>One-off amount: </source>
        <translation>Versement unique : </translation>
    </message>
    <message>
        <source>The amount must be above 0.</source>
        <translation>Le montant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>One-off amount: %1 is before the plan starts.</source>
        <translation>Versement unique : %1 est avant le début du plan.</translation>
    </message>
    <message>
        <source>Cut wants by: </source>
        <translation>Réduire les envies de : </translation>
    </message>
    <message>
        <source>Pay extra: </source>
        <translation>Payer en plus : </translation>
    </message>
    <message>
        <source>Pay each month: </source>
        <translation>Payer chaque mois : </translation>
    </message>
    <message>
        <source>%1 of the wants&apos; %2</source>
        <translation>%1 des %2 d’envies</translation>
    </message>
    <message>
        <source>What is left after all expenses (%1)</source>
        <translation>Le reste après toutes les dépenses (%1)</translation>
    </message>
    <message>
        <source>What is left after needs only (%1)</source>
        <translation>Le reste après les seuls besoins (%1)</translation>
    </message>
    <message>
        <source>An amount I type</source>
        <translation>Un montant que je saisis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>, and %1 of the expense lines that pay debts</source>
        <translation>, et %1 des lignes de dépenses qui paient des dettes</translation>
    </message>
    <message>
        <source>: no sooner</source>
        <translation> : pas plus tôt</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Sans dette en</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Want</source>
        <translation>Envie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Of income</source>
        <translation>Du revenu</translation>
    </message>
    <message>
        <source>Months sooner</source>
        <translation>Mois plus tôt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Remboursée en</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
    <message>
        <source>1 month later</source>
        <translation>1 mois plus tard</translation>
    </message>
    <message>
        <source>%1 months later</source>
        <translation>%1 mois plus tard</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>+%1 d’intérêts</translation>
    </message>
    <message>
        <source>%1 is before the plan starts.</source>
        <translation>%1 est avant le début du plan.</translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation>%1 de plus qu’aujourd’hui</translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation>%1 de moins qu’aujourd’hui</translation>
    </message>
    <message>
        <source>as now</source>
        <translation>comme aujourd’hui</translation>
    </message>
    <message>
        <source>To be debt-free by %1, pay %2 a month: %3</source>
        <translation>Pour être sans dette en %1, payez %2 par mois : %3</translation>
    </message>
    <message>
        <source>This month: %1</source>
        <translation>Ce mois-ci : %1</translation>
    </message>
    <message>
        <source>Required each month</source>
        <translation>Exigé chaque mois</translation>
    </message>
    <message>
        <source>Paid by expense line</source>
        <translation>Payé par une ligne de dépense</translation>
    </message>
    <message>
        <source>Ends in </source>
        <translation>Se termine en </translation>
    </message>
    <message>
        <source>Never paid off: the interest is not covered</source>
        <translation>Jamais remboursée : les intérêts ne sont pas couverts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source> paid</source>
        <translation> payé</translation>
    </message>
    <message>
        <source> interest</source>
        <translation> intérêts</translation>
    </message>
    <message>
        <source> owed</source>
        <translation> dû</translation>
    </message>
    <message>
        <source>What is left after needs only leaves the wants out already: cutting them frees nothing.</source>
        <translation>Le reste après les seuls besoins laisse déjà les envies de côté : les réduire ne libère rien.</translation>
    </message>
</context>
<context>
    <name>RecordHistory</name>
    <message>
        <source>Expense %1</source>
        <translation>Dépense %1</translation>
    </message>
    <message>
        <source>Debt %1</source>
        <translation>Dette %1</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Revenu</translation>
    </message>
    <message>
        <source>%1 need</source>
        <translation>%1 (besoin)</translation>
    </message>
    <message>
        <source>%1 balance</source>
        <translation>%1 (solde dû)</translation>
    </message>
    <message>
        <source>%1 rate</source>
        <translation>%1 (taux)</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>%1 changes (%2)</source>
        <translation>%1 modifications (%2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>Time to pay the debt with interest</source>
        <translation>Durée de remboursement des dettes avec intérêts</translation>
    </message>
    <message>
        <source>%1. Click to open the debt-free plan (Ctrl+L)</source>
        <translation>%1. Cliquez pour ouvrir le plan de désendettement (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>SheetPlanLine</name>
    <message>
        <source>With interest: 1 month, by %1</source>
        <translation>Avec intérêts : 1 mois, en %1</translation>
    </message>
    <message>
        <source>With interest: %1 months, by %2</source>
        <translation>Avec intérêts : %1 mois, en %2</translation>
    </message>
    <message>
        <source>With interest: never</source>
        <translation>Avec intérêts : jamais</translation>
    </message>
    <message>
        <source>With interest: more than 100 years</source>
        <translation>Avec intérêts : plus de 100 ans</translation>
    </message>
    <message>
        <source>Payments due exceed what is left</source>
        <translation>Les paiements dus dépassent le reste</translation>
    </message>
</context>
<context>
    <name>StoreStatus</name>
    <message>
        <source>the new document was replaced, or a journal appeared beside it, while it was put in place</source>
        <translation>le nouveau document a été remplacé, ou un journal est apparu à côté de lui, pendant sa mise en place</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>il ne peut pas être examiné</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it does not begin like a journal of a save</source>
        <translation>il ne commence pas comme le journal d’un enregistrement</translation>
    </message>
    <message>
        <source>it is far larger than the journal of a document</source>
        <translation>il est bien plus grand que le journal d’un document</translation>
    </message>
    <message>
        <source>its page size is not the document&apos;s</source>
        <translation>sa taille de page n’est pas celle du document</translation>
    </message>
    <message>
        <source>its sector size is not a possible one</source>
        <translation>sa taille de secteur est impossible</translation>
    </message>
    <message>
        <source>it would cut the document to a size it never had</source>
        <translation>il réduirait le document à une taille qu’il n’a jamais eue</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that rolling it back would delete</source>
        <translation>il désigne un autre fichier (un super-journal) que son annulation supprimerait</translation>
    </message>
    <message>
        <source>it is the index of a write-ahead log, which no document of Tallyfox has</source>
        <translation>c’est l’index d’un journal WAL, qu’aucun document Tallyfox ne possède</translation>
    </message>
    <message>
        <source>it is a write-ahead log, which no document of Tallyfox has, and SQLite would read it as part of the document</source>
        <translation>c’est un journal WAL, qu’aucun document Tallyfox ne possède, et SQLite le lirait comme une partie du document</translation>
    </message>
    <message>
        <source>No Space Left on the Disk</source>
        <translation>Plus d’espace sur le disque</translation>
    </message>
    <message>
        <source>Made By A Newer Tallyfox (Format Version %1)</source>
        <translation>Créé par un Tallyfox plus récent (format version %1)</translation>
    </message>
    <message>
        <source>an interrupted save of this document is waiting in %1 to be rolled back; opening the document in Tallyfox rolls it back</source>
        <translation>un enregistrement interrompu de ce document attend dans %1 d’être annulé ; ouvrir le document dans Tallyfox l’annule</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not the journal of a save of this document, %2; Tallyfox does not open the document while it is there</source>
        <translation>%1 gêne : ce n’est pas le journal d’un enregistrement de ce document, %2 ; Tallyfox n’ouvre pas le document tant qu’il est là</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>File Is Already Locked</source>
        <translation>Le fichier est déjà verrouillé</translation>
    </message>
    <message>
        <source>Record Not Available</source>
        <translation>Enregistrement indisponible</translation>
    </message>
    <message>
        <source>File Not Open</source>
        <translation>Fichier non ouvert</translation>
    </message>
    <message>
        <source>Key File Must Be Rebuilt</source>
        <translation>Le fichier d’index doit être reconstruit</translation>
    </message>
    <message>
        <source>Invalid Record Declaration</source>
        <translation>Déclaration d’enregistrement non valide</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>File System Error</source>
        <translation>Erreur du système de fichiers</translation>
    </message>
    <message>
        <source>Made By A Newer Tallyfox</source>
        <translation>Créé par un Tallyfox plus récent</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>too large to be a Tallyfox budget document (%1, %2 bytes; a budget document is never larger than %3)</source>
        <translation>trop grand pour être un document de budget Tallyfox (%1, %2 octets ; un document de budget ne dépasse jamais %3)</translation>
    </message>
</context>
<context>
    <name>tfx::AboutDialog</name>
    <message>
        <source>About Tallyfox</source>
        <translation>À propos de Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox v2.1</source>
        <translation>Tallyfox v2.1</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Écrit par :</translation>
    </message>
    <message>
        <source>The Tallyfox Authors</source>
        <translation>Les auteurs de Tallyfox</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetDetailsReport</name>
    <message>
        <source>Print Budget Details</source>
        <translation>Imprimer le détail du budget</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the budget details cannot be printed.

Do you want to save the budget details as a PDF file instead?</source>
        <translation>Aucune imprimante n’est configurée sur cet ordinateur : le détail du budget ne peut pas être imprimé.

Voulez-vous plutôt enregistrer le détail du budget en fichier PDF ?</translation>
    </message>
    <message>
        <source>Save the Budget Details as PDF</source>
        <translation>Enregistrer le détail du budget en PDF</translation>
    </message>
    <message>
        <source>The budget details could not be saved as
%1</source>
        <translation>Le détail du budget n’a pas pu être enregistré sous
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the budget details.
Check that it is switched on and ready, then print again.</source>
        <translation>L’imprimante « %1 » n’a pas accepté le détail du budget.
Vérifiez qu’elle est allumée et prête, puis imprimez de nouveau.</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetReport</name>
    <message>
        <source>%1% Completed</source>
        <translation>%1 % effectués</translation>
    </message>
    <message>
        <source>Generating Report</source>
        <translation>Création du rapport</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetReportLayout</name>
    <message>
        <source>Tallyfox Report</source>
        <translation>Rapport Tallyfox</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Total des dépenses</translation>
    </message>
    <message>
        <source>Total Needs</source>
        <translation>Total des besoins</translation>
    </message>
    <message>
        <source>Total Wants</source>
        <translation>Total des envies</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Revenu</translation>
    </message>
    <message>
        <source>Income - Total Expenses</source>
        <translation>Revenu - Total des dépenses</translation>
    </message>
    <message>
        <source>Income - Needs</source>
        <translation>Revenu - Besoins</translation>
    </message>
    <message>
        <source>Time to pay off debt</source>
        <translation>Durée de remboursement des dettes</translation>
    </message>
    <message>
        <source>Time to pay off debt with needs only expenses</source>
        <translation>Durée de remboursement avec les seules dépenses de besoin</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetResults</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetSheetWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Customize Labels</source>
        <translation>&amp;Personnaliser les noms</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Tallyfox File...</source>
        <translation>&amp;Nouveau fichier Tallyfox...</translation>
    </message>
    <message>
        <source>&amp;Open Tallyfox File ...</source>
        <translation>&amp;Ouvrir un fichier Tallyfox ...</translation>
    </message>
    <message>
        <source>&amp;Save Tallyfox File As ...</source>
        <translation>&amp;Enregistrer le fichier Tallyfox sous ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Print Tallyfox Report</source>
        <translation>Imprimer le rapport Tallyfox</translation>
    </message>
    <message>
        <source>Debt-Free Plan...</source>
        <translation>Plan de désendettement...</translation>
    </message>
    <message>
        <source>Set up Custom Expense Labels</source>
        <translation>Personnaliser les noms des dépenses</translation>
    </message>
    <message>
        <source>Set up Custom Debt Labels</source>
        <translation>Personnaliser les noms des dettes</translation>
    </message>
    <message>
        <source>Currency and Number Format...</source>
        <translation>Devise et format des nombres...</translation>
    </message>
    <message>
        <source>How to Use Tallyfox ...</source>
        <translation>Comment utiliser Tallyfox ...</translation>
    </message>
    <message>
        <source>Search Tallyfox Help...</source>
        <translation>Rechercher dans l’aide de Tallyfox...</translation>
    </message>
    <message>
        <source>Open the Example Budget</source>
        <translation>Ouvrir le budget d’exemple</translation>
    </message>
    <message>
        <source>&amp;Go to Tallyfox Home Page...</source>
        <translation>&amp;Aller sur le site de Tallyfox...</translation>
    </message>
    <message>
        <source>About Tallyfox ...</source>
        <translation>À propos de Tallyfox ...</translation>
    </message>
    <message>
        <source>Prints nothing while the Monthly Income is 0: type the income first.</source>
        <translation>N’imprime rien tant que le revenu mensuel est 0 : saisissez d’abord le revenu.</translation>
    </message>
    <message>
        <source>Undo Typing</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>Redo Typing</source>
        <translation>Rétablir la saisie</translation>
    </message>
    <message>
        <source>Print Budget Details...</source>
        <translation>Imprimer le détail du budget...</translation>
    </message>
    <message>
        <source>Opens the debt-free plan (Ctrl+L)</source>
        <translation>Ouvre le plan de désendettement (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>tfx::CommandLine</name>
    <message>
        <source>The name %1 is not UTF-8 text, and Tallyfox keeps the names of its documents as text.  Rename the file, then open it again.</source>
        <translation>Le nom %1 n’est pas du texte UTF-8, et Tallyfox garde les noms de ses documents sous forme de texte.  Renommez le fichier, puis ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a blank, which Tallyfox cannot keep in its settings.  Rename the file, then open it again.</source>
        <translation>Le nom « %1 » se termine par une espace, que Tallyfox ne peut pas garder dans ses réglages.  Renommez le fichier, puis ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>The folder %1 has a name that is not UTF-8 text, and Tallyfox keeps the names of its documents as text.  Move the document to another folder, then open it again.</source>
        <translation>Le dossier %1 a un nom qui n’est pas du texte UTF-8, et Tallyfox garde les noms de ses documents sous forme de texte.  Déplacez le document dans un autre dossier, puis ouvrez-le de nouveau.</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlan</name>
    <message>
        <source>Type an amount, for example %1, or a percentage of the wants, for example 10%.</source>
        <translation>Saisissez un montant, par exemple %1, ou un pourcentage des envies, par exemple 10%.</translation>
    </message>
    <message>
        <source>A percentage of the wants goes from 0% to 100%.</source>
        <translation>Un pourcentage des envies va de 0% à 100%.</translation>
    </message>
    <message>
        <source>The amount cannot be below 0.</source>
        <translation>Le montant ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>month %1, %2</source>
        <translation>mois %1, %2</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation>Taux le plus élevé d’abord</translation>
    </message>
    <message>
        <source>Smallest balance first</source>
        <translation>Plus petit solde d’abord</translation>
    </message>
    <message>
        <source>Sheet order</source>
        <translation>Ordre de la feuille</translation>
    </message>
    <message>
        <source>My order</source>
        <translation>Mon ordre</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Debt-free now: the sheet has no debt with a balance to pay off</source>
        <translation>Sans dette dès maintenant : la feuille n’a aucune dette avec un solde à rembourser</translation>
    </message>
    <message>
        <source>Debt-free in %1, by %2, paying %3 in interest</source>
        <translation>Sans dette dans %1, en %2, en payant %3 d’intérêts</translation>
    </message>
    <message>
        <source>Never: nothing is left each month for the debts, which cost %1 in interest each month</source>
        <translation>Jamais : il ne reste rien chaque mois pour les dettes, qui coûtent %1 d’intérêts par mois</translation>
    </message>
    <message>
        <source>Never: the %1 left each month does not cover the %2 of interest the debts cost each month</source>
        <translation>Jamais : les %1 qui restent chaque mois ne couvrent pas les %2 d’intérêts que coûtent les dettes chaque mois</translation>
    </message>
    <message>
        <source>Debt-free in more than 100 years: %1 of interest in the first %2 months</source>
        <translation>Sans dette dans plus de 100 ans : %1 d’intérêts pendant les %2 premiers mois</translation>
    </message>
    <message>
        <source>The debts require %1 a month; %2 is available</source>
        <translation>Les dettes exigent %1 par mois ; %2 est disponible</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>More than 100 years</source>
        <translation>Plus de 100 ans</translation>
    </message>
    <message>
        <source>Payments due exceed what is left</source>
        <translation>Les paiements dus dépassent le reste</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>debt-free where it was not before</source>
        <translation>sans dette, ce qui n’était pas le cas avant</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 plus tard</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 d’intérêts en moins</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 d’intérêts en plus</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanPrint</name>
    <message>
        <source>Paying %1 a month for the debts</source>
        <translation>En payant %1 par mois pour les dettes</translation>
    </message>
    <message>
        <source>: what is left after all expenses</source>
        <translation> : le reste après toutes les dépenses</translation>
    </message>
    <message>
        <source>: what is left after needs only</source>
        <translation> : le reste après les seuls besoins</translation>
    </message>
    <message>
        <source>: an amount typed</source>
        <translation> : un montant saisi</translation>
    </message>
    <message>
        <source>, wants cut by %1</source>
        <translation>, envies réduites de %1</translation>
    </message>
    <message>
        <source>, %1 extra</source>
        <translation>, %1 en plus</translation>
    </message>
    <message>
        <source>Owed now: %1 on 1 debt, costing %2 in interest the first month.</source>
        <translation>Dû aujourd’hui : %1 sur 1 dette, soit %2 d’intérêts le premier mois.</translation>
    </message>
    <message>
        <source>Owed now: %1 on %3 debts, costing %2 in interest the first month.</source>
        <translation>Dû aujourd’hui : %1 sur %3 dettes, soit %2 d’intérêts le premier mois.</translation>
    </message>
    <message>
        <source>Order: %1.</source>
        <translation>Ordre : %1.</translation>
    </message>
    <message>
        <source>What if: %1.</source>
        <translation>Et si : %1.</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Les trois ordres</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Sans dette en</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Each debt</source>
        <translation>Chaque dette</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Remboursée en</translation>
    </message>
    <message>
        <source>Month by month</source>
        <translation>Mois par mois</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Still owed</source>
        <translation>Reste dû</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursée</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanReport</name>
    <message>
        <source>Print Debt-Free Plan</source>
        <translation>Imprimer le plan de désendettement</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the plan cannot be printed.

Do you want to save the plan as a PDF file instead?</source>
        <translation>Aucune imprimante n’est configurée sur cet ordinateur : le plan ne peut pas être imprimé.

Voulez-vous plutôt enregistrer le plan en fichier PDF ?</translation>
    </message>
    <message>
        <source>Save the Debt-Free Plan as PDF</source>
        <translation>Enregistrer le plan de désendettement en PDF</translation>
    </message>
    <message>
        <source>The plan could not be saved as
%1</source>
        <translation>Le plan n’a pas pu être enregistré sous
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the plan.
Check that it is switched on and ready, then print again.</source>
        <translation>L’imprimante « %1 » n’a pas accepté le plan.
Vérifiez qu’elle est allumée et prête, puis imprimez de nouveau.</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanWindow</name>
    <message>
        <source>Required each month: %1</source>
        <translation>Exigé chaque mois : %1</translation>
    </message>
    <message>
        <source>Paid by expense line: %1</source>
        <translation>Payé par une ligne de dépense : %1</translation>
    </message>
    <message>
        <source>One-off amount</source>
        <translation>Versement unique</translation>
    </message>
    <message>
        <source>One-off amounts</source>
        <translation>Versements uniques</translation>
    </message>
    <message>
        <source>Amount to pay each month</source>
        <translation>Montant à payer chaque mois</translation>
    </message>
    <message>
        <source>Used when the plan pays an amount you type</source>
        <translation>Utilisé quand le plan paie un montant que vous saisissez</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Les trois ordres</translation>
    </message>
    <message>
        <source>Months, debt-free date and interest of each order</source>
        <translation>Mois, date de fin des dettes et intérêts de chaque ordre</translation>
    </message>
    <message>
        <source>Where to cut</source>
        <translation>Où réduire</translation>
    </message>
    <message>
        <source>Each want dropped alone, and what that gains</source>
        <translation>Chaque envie supprimée seule, et ce que cela rapporte</translation>
    </message>
    <message>
        <source>Still owed, month by month</source>
        <translation>Reste dû, mois par mois</translation>
    </message>
    <message>
        <source>A chart of each debt&apos;s balance over the months</source>
        <translation>Un graphique du solde de chaque dette au fil des mois</translation>
    </message>
    <message>
        <source>Chart and schedule</source>
        <translation>Graphique et échéancier</translation>
    </message>
    <message>
        <source>The plan as a chart or month by month</source>
        <translation>Le plan en graphique ou mois par mois</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Month by month: what is paid, the interest and what is still owed</source>
        <translation>Mois par mois : ce qui est payé, les intérêts et ce qui reste dû</translation>
    </message>
</context>
<context>
    <name>tfx::ExampleBudget</name>
    <message>
        <source>%1 (%2).</source>
        <translation>%1 (%2).</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The installed example cannot be read</source>
        <translation>L’exemple installé ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be made there</source>
        <translation>%1 ne peut pas être créé à cet endroit</translation>
    </message>
    <message>
        <source>Copying into %1 failed, and the unfinished copy was removed</source>
        <translation>La copie dans %1 a échoué, et la copie inachevée a été supprimée</translation>
    </message>
</context>
<context>
    <name>tfx::FilteredRead</name>
    <message>
        <source>Invalid Filter</source>
        <translation>Filtre non valide</translation>
    </message>
</context>
<context>
    <name>tfx::HelpWindow</name>
    <message>
        <source>Tallyfox Help</source>
        <translation>Aide de Tallyfox</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Type a keyword to find:</source>
        <translation>&amp;Tapez un mot-clé à trouver :</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Sorry, the help file %1 was not found.&lt;/p&gt;&lt;p&gt;Tallyfox looked for it in these places:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Everything else in Tallyfox works without it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L’aide n’est pas disponible&lt;/h2&gt;&lt;p&gt;Désolé, le fichier d’aide %1 est introuvable.&lt;/p&gt;&lt;p&gt;Tallyfox l’a cherché à ces endroits :&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Tout le reste de Tallyfox fonctionne sans lui.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tfx::JumpToPageDialog</name>
    <message>
        <source>Jump to a Report Page</source>
        <translation>Aller à une page du rapport</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Page :</translation>
    </message>
    <message>
        <source>Select a page of the report</source>
        <translation>Choisissez une page du rapport</translation>
    </message>
    <message>
        <source>Jump to the selected page</source>
        <translation>Aller à la page choisie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel this selection</source>
        <translation>Annuler ce choix</translation>
    </message>
</context>
<context>
    <name>tfx::LabelEditorDialog</name>
    <message>
        <source>Default Name</source>
        <translation>Nom par défaut</translation>
    </message>
    <message>
        <source>Custom Name</source>
        <translation>Nom personnalisé</translation>
    </message>
    <message>
        <source>Set Expense Field Names</source>
        <translation>Noms des dépenses</translation>
    </message>
    <message>
        <source>Set Debt Field Names</source>
        <translation>Noms des dettes</translation>
    </message>
    <message>
        <source>Set Field Names</source>
        <translation>Noms des champs</translation>
    </message>
    <message>
        <source>Custom name for %1</source>
        <translation>Nom personnalisé pour %1</translation>
    </message>
    <message>
        <source>Up to %1 characters, shown on the sheet in place of %2</source>
        <translation>Jusqu’à %1 caractères, affichés sur la feuille à la place de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les défauts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the next start shows the labels stored before</source>
        <translation>le prochain démarrage affichera les noms enregistrés auparavant</translation>
    </message>
    <message>
        <source>the next start shows the default labels</source>
        <translation>le prochain démarrage affichera les noms par défaut</translation>
    </message>
    <message>
        <source>Can&apos;t Store Labels</source>
        <translation>Impossible d’enregistrer les noms</translation>
    </message>
    <message>
        <source>The labels could not be stored in %1: %2.  They are used until Tallyfox ends; %3.</source>
        <translation>Les noms n’ont pas pu être enregistrés dans %1 : %2.  Ils restent utilisés jusqu’à la fermeture de Tallyfox ; %3.</translation>
    </message>
    <message>
        <source>Keep these names with this budget</source>
        <translation>Garder ces noms avec ce budget</translation>
    </message>
</context>
<context>
    <name>tfx::Labels</name>
    <message>
        <source>Mortgage</source>
        <translation>Prêt immo</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Loyer</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Électric.</translation>
    </message>
    <message>
        <source>Nat. Gas</source>
        <translation>Gaz nat.</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Car Ins.</source>
        <translation>Ass. auto</translation>
    </message>
    <message>
        <source>Car Care</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourrit.</translation>
    </message>
    <message>
        <source>OuttoEat</source>
        <translation>Restau</translation>
    </message>
    <message>
        <source>Grocery</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation>Cadeaux</translation>
    </message>
    <message>
        <source>Clothes</source>
        <translation>Vêtements</translation>
    </message>
    <message>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Tuition</source>
        <translation>Scolarité</translation>
    </message>
    <message>
        <source>DVDs</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Hobbies</source>
        <translation>Loisirs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Car 1</source>
        <translation>Auto 1</translation>
    </message>
    <message>
        <source>Car 2</source>
        <translation>Auto 2</translation>
    </message>
    <message>
        <source>Visa 1</source>
        <translation>Visa 1</translation>
    </message>
    <message>
        <source>Visa 2</source>
        <translation>Visa 2</translation>
    </message>
    <message>
        <source>Gas Card</source>
        <translation>Carte ess</translation>
    </message>
    <message>
        <source>Amex</source>
        <translation>Amex</translation>
    </message>
    <message>
        <source>Master 1</source>
        <translation>Master 1</translation>
    </message>
    <message>
        <source>Master 2</source>
        <translation>Master 2</translation>
    </message>
</context>
<context>
    <name>tfx::Language</name>
    <message>
        <source>en</source>
        <comment>The code of this translation&apos;s language (de, fr): the help window opens the guide written in it</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>tfx::LineNames</name>
    <message>
        <source>line names</source>
        <translation>noms des lignes</translation>
    </message>
</context>
<context>
    <name>tfx::NewFileNotice</name>
    <message>
        <source>A New TFX File was opened using the name</source>
        <translation>Un nouveau fichier TFX a été ouvert sous le nom</translation>
    </message>
    <message>
        <source>&apos;NewFile.tfx&apos;.</source>
        <translation>&apos;NewFile.tfx&apos;.</translation>
    </message>
    <message>
        <source>If you would like to rename this file, use the</source>
        <translation>Si vous souhaitez renommer ce fichier, utilisez</translation>
    </message>
    <message>
        <source>File Menu command &apos;Save Tallyfox File As..&apos;</source>
        <translation>la commande du menu Fichier &apos;Enregistrer sous..&apos;</translation>
    </message>
    <message>
        <source>and give the file a different name.</source>
        <translation>et donnez un autre nom au fichier.</translation>
    </message>
    <message>
        <source>If you would like to open an existing file, use the</source>
        <translation>Si vous souhaitez ouvrir un fichier existant, utilisez</translation>
    </message>
    <message>
        <source>File Menu command &apos;Open Tallyfox File&apos;.</source>
        <translation>la commande du menu Fichier &apos;Ouvrir un fichier&apos;.</translation>
    </message>
    <message>
        <source>When you open this program in the future, it will</source>
        <translation>Quand vous ouvrirez ce programme la prochaine fois,</translation>
    </message>
    <message>
        <source>automatically open the last TFX file you used.</source>
        <translation>il ouvrira le dernier fichier TFX utilisé.</translation>
    </message>
    <message>
        <source>New File Opened</source>
        <translation>Nouveau fichier ouvert</translation>
    </message>
    <message>
        <source>First Time User</source>
        <translation>Première utilisation</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tfx::NumberFormatDialog</name>
    <message>
        <source>Amounts: %1 and %2. Rates: %3.</source>
        <translation>Montants : %1 et %2. Taux : %3.</translation>
    </message>
    <message>
        <source>US, as Tallyfox has always written amounts: $1,234.56</source>
        <translation>États-Unis, comme Tallyfox a toujours écrit les montants : $1,234.56</translation>
    </message>
    <message>
        <source>Currency and Number Format</source>
        <translation>Devise et format des nombres</translation>
    </message>
    <message>
        <source>How Tallyfox shows amounts, and how you type them:</source>
        <translation>Comment Tallyfox affiche les montants, et comment vous les saisissez :</translation>
    </message>
    <message>
        <source>Currency and number format</source>
        <translation>Devise et format des nombres</translation>
    </message>
    <message>
        <source>The currency sign and separators of amounts on the sheet and the report</source>
        <translation>Le symbole monétaire et les séparateurs des montants sur la feuille et le rapport</translation>
    </message>
    <message>
        <source>Budget files do not change: the same budget opens with any format.</source>
        <translation>Les fichiers de budget ne changent pas : le même budget s’ouvre avec n’importe quel format.</translation>
    </message>
</context>
<context>
    <name>tfx::PagePrinter</name>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Tallyfox Report</source>
        <translation>Rapport Tallyfox</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the report cannot be printed.

Do you want to save the report as a PDF file instead?</source>
        <translation>Aucune imprimante n’est configurée sur cet ordinateur : le rapport ne peut pas être imprimé.

Voulez-vous plutôt enregistrer le rapport en fichier PDF ?</translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>The report could not be saved as
%1</source>
        <translation>Le rapport n’a pas pu être enregistré sous
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.
Check that it is switched on and ready, then print again.</source>
        <translation>L’imprimante « %1 » n’a pas accepté le rapport.
Vérifiez qu’elle est allumée et prête, puis imprimez de nouveau.</translation>
    </message>
</context>
<context>
    <name>tfx::Pictures</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Type a number, for example %1.</source>
        <translation>Saisissez un nombre, par exemple %1.</translation>
    </message>
    <message>
        <source>Amounts here are in %1: type the number without another currency&apos;s sign, for example %2 (Customize Labels &gt; Currency and Number Format...).</source>
        <translation>Les montants sont ici en %1 : saisissez le nombre sans le symbole d’une autre devise, par exemple %2 (Personnaliser les noms &gt; Devise et format des nombres...).</translation>
    </message>
    <message>
        <source>Amounts here are written like %1: &quot;%2&quot; before the cents and &quot;%3&quot; between thousands.</source>
        <translation>Les montants s’écrivent ici comme %1 : « %2 » avant les centimes et « %3 » entre les milliers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; separates the cents here: type at most two decimals, for example %2.</source>
        <translation>« %1 » sépare ici les centimes : saisissez au plus deux décimales, par exemple %2.</translation>
    </message>
    <message>
        <source>Separate thousands with commas in groups of three, for example 1,200.50.</source>
        <translation>Séparez les milliers par des virgules, par groupes de trois, par exemple 1,200.50.</translation>
    </message>
    <message>
        <source>Separate thousands with &quot;%1&quot; in groups of three, for example %2.</source>
        <translation>Séparez les milliers par « %1 », par groupes de trois, par exemple %2.</translation>
    </message>
    <message>
        <source>The amount is too large for this field.</source>
        <translation>Le montant est trop grand pour ce champ.</translation>
    </message>
    <message>
        <source>Type a yearly rate in percent from 0%1%2 to 99%1%3, for example 18%1%2.</source>
        <translation>Saisissez un taux annuel en pourcentage de 0%1%2 à 99%1%3, par exemple 18%1%2.</translation>
    </message>
</context>
<context>
    <name>tfx::PreviewGeometry</name>
    <message>
        <source>Zoom (Page Width)</source>
        <translation>Zoom (largeur de page)</translation>
    </message>
    <message>
        <source>Zoom (50%)</source>
        <translation>Zoom (50%)</translation>
    </message>
    <message>
        <source>Zoom (75%)</source>
        <translation>Zoom (75%)</translation>
    </message>
    <message>
        <source>Zoom (100%)</source>
        <translation>Zoom (100%)</translation>
    </message>
    <message>
        <source>Zoom (200%)</source>
        <translation>Zoom (200%)</translation>
    </message>
    <message>
        <source>Zoom (300%)</source>
        <translation>Zoom (300%)</translation>
    </message>
    <message>
        <source>-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%</source>
        <translation>-Sans zoom|-|-Largeur de page|-50%|-75%|-100%|-200%|-300%</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pages %1-%2 sur %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>tfx::ProgressWindow</name>
    <message>
        <source>Progress...</source>
        <translation>Progression...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tfx::QtUserInterface</name>
    <message>
        <source>Halt</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>tfx::ReportPreview</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit without printing the report</source>
        <translation>Quitter sans imprimer le rapport</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Next Page(s)</source>
        <translation>Page(s) &amp;suivante(s)</translation>
    </message>
    <message>
        <source>View the next page or pages of the report</source>
        <translation>Afficher la ou les pages suivantes du rapport</translation>
    </message>
    <message>
        <source>&amp;Previous Page(s)</source>
        <translation>Page(s) &amp;précédente(s)</translation>
    </message>
    <message>
        <source>View the previous page or pages of the report</source>
        <translation>Afficher la ou les pages précédentes du rapport</translation>
    </message>
    <message>
        <source>&amp;Jump to a page</source>
        <translation>&amp;Aller à une page</translation>
    </message>
    <message>
        <source>Jump to a specific page of the report</source>
        <translation>Aller à une page précise du rapport</translation>
    </message>
    <message>
        <source>&amp;Change Display</source>
        <translation>&amp;Changer l’affichage</translation>
    </message>
    <message>
        <source>Change the number of pages displayed</source>
        <translation>Changer le nombre de pages affichées</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>No &amp;Zoom</source>
        <translation>Sans &amp;zoom</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message>
        <source>&amp;50 Percent</source>
        <translation>&amp;50 pour cent</translation>
    </message>
    <message>
        <source>&amp;75 Percent</source>
        <translation>&amp;75 pour cent</translation>
    </message>
    <message>
        <source>&amp;100 Percent</source>
        <translation>&amp;100 pour cent</translation>
    </message>
    <message>
        <source>&amp;200 Percent</source>
        <translation>&amp;200 pour cent</translation>
    </message>
    <message>
        <source>&amp;300 Percent</source>
        <translation>&amp;300 pour cent</translation>
    </message>
    <message>
        <source>Print this report</source>
        <translation>Imprimer ce rapport</translation>
    </message>
    <message>
        <source>Zoom in on a page of the report</source>
        <translation>Agrandir une page du rapport</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Page :</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>En &amp;largeur :</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>En &amp;hauteur :</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Report page</source>
        <translation>Page du rapport</translation>
    </message>
    <message>
        <source>The report as it will print; the Zoom menu and the magnifier enlarge it</source>
        <translation>Le rapport tel qu’il sera imprimé ; le menu Zoom et la loupe l’agrandissent</translation>
    </message>
    <message>
        <source>Enter a page number from 1 to %1</source>
        <translation>Saisissez un numéro de page de 1 à %1</translation>
    </message>
    <message>
        <source>No Zoom</source>
        <translation>Sans zoom</translation>
    </message>
</context>
<context>
    <name>tfx::SelectDisplayDialog</name>
    <message>
        <source>Change the Report Display</source>
        <translation>Changer l’affichage du rapport</translation>
    </message>
    <message>
        <source>Pages Displayed</source>
        <translation>Pages affichées</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>En largeur</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>En hauteur</translation>
    </message>
</context>
<context>
    <name>tfx::SettingsFile</name>
    <message>
        <source>it is larger than %1 MiB, the most Tallyfox reads</source>
        <translation>il dépasse %1 Mio, le maximum que Tallyfox lit</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it grew while it was read</source>
        <translation>il a grossi pendant sa lecture</translation>
    </message>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation>son texte UTF-16 est endommagé</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Tallyfox cannot write its settings file %1: %2.

The last budget and the labels will not be remembered for the next start.</source>
        <translation>Tallyfox ne peut pas écrire son fichier de réglages %1 : %2.

Le dernier budget et les noms ne seront pas retenus pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>no settings file is named</source>
        <translation>aucun fichier de réglages n’est indiqué</translation>
    </message>
    <message>
        <source>no valid section and key</source>
        <translation>pas de section ni de clé valides</translation>
    </message>
    <message>
        <source>The settings file %1 would grow beyond %2 MiB, more than Tallyfox reads back, so the change was not saved and the file was left as it was.  Remove what does not belong in that file to make room.</source>
        <translation>Le fichier de réglages %1 dépasserait %2 Mio, plus que ce que Tallyfox relit : la modification n’a donc pas été enregistrée et le fichier est resté tel quel.  Retirez ce qui n’a pas sa place dans ce fichier pour faire de la place.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>tfx::SheetAccessibility</name>
    <message>
        <source>%1, monthly amount</source>
        <translation>%1, montant mensuel</translation>
    </message>
    <message>
        <source>What %1 costs a month</source>
        <translation>Ce que %1 coûte par mois</translation>
    </message>
    <message>
        <source>%1, balance</source>
        <translation>%1, solde dû</translation>
    </message>
    <message>
        <source>What is still owed on %1</source>
        <translation>Ce qui reste dû sur %1</translation>
    </message>
    <message>
        <source>%1, yearly rate</source>
        <translation>%1, taux annuel</translation>
    </message>
    <message>
        <source>Yearly interest rate of %1, in percent</source>
        <translation>Taux d’intérêt annuel de %1, en pourcentage</translation>
    </message>
    <message>
        <source>%1 is a need</source>
        <translation>%1 est un besoin</translation>
    </message>
    <message>
        <source>Ticked: %1 counts as a need. Cleared: it is a want</source>
        <translation>Cochée : %1 compte comme un besoin. Décochée : c’est une envie</translation>
    </message>
    <message>
        <source>Monthly income</source>
        <translation>Revenu mensuel</translation>
    </message>
    <message>
        <source>What the household earns a month, in whole units</source>
        <translation>Ce que le ménage gagne par mois, en unités entières</translation>
    </message>
    <message>
        <source>%1, monthly interest</source>
        <translation>%1, intérêts mensuels</translation>
    </message>
    <message>
        <source>Total monthly wants</source>
        <translation>Total mensuel des envies</translation>
    </message>
    <message>
        <source>Total monthly needs</source>
        <translation>Total mensuel des besoins</translation>
    </message>
    <message>
        <source>Total monthly expenses</source>
        <translation>Total mensuel des dépenses</translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation>Total des dettes</translation>
    </message>
    <message>
        <source>Monthly interest payment</source>
        <translation>Intérêts payés par mois</translation>
    </message>
    <message>
        <source>Income minus all expenses</source>
        <translation>Revenu moins toutes les dépenses</translation>
    </message>
    <message>
        <source>Income minus needs</source>
        <translation>Revenu moins les besoins</translation>
    </message>
    <message>
        <source>Months to pay the debt, all expenses</source>
        <translation>Mois pour rembourser les dettes, toutes dépenses</translation>
    </message>
    <message>
        <source>%v months</source>
        <translation>%v mois</translation>
    </message>
    <message>
        <source>Months to pay the debt, needs only</source>
        <translation>Mois pour rembourser les dettes, besoins seuls</translation>
    </message>
    <message>
        <source>Debt line %1</source>
        <translation>Ligne de dette %1</translation>
    </message>
    <message>
        <source>Expense line %1</source>
        <translation>Ligne de dépense %1</translation>
    </message>
</context>
<context>
    <name>tfx::SheetBindings</name>
    <message>
        <source>The amount is too large for this field.</source>
        <translation>Le montant est trop grand pour ce champ.</translation>
    </message>
    <message>
        <source>The rate is too large for this field.</source>
        <translation>Le taux est trop grand pour ce champ.</translation>
    </message>
    <message>
        <source>This control cannot be edited.</source>
        <translation>Ce champ ne peut pas être modifié.</translation>
    </message>
</context>
<context>
    <name>tfx::SheetControls</name>
    <message>
        <source>Monthly Expense Section</source>
        <translation>Dépenses mensuelles</translation>
    </message>
    <message>
        <source>Expense           $</source>
        <translation>Dépense           $</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>Vital</translation>
    </message>
    <message>
        <source>Total Monthly Wants:</source>
        <translation>Total des envies :</translation>
    </message>
    <message>
        <source>Total Monthly Needs:</source>
        <translation>Total des besoins :</translation>
    </message>
    <message>
        <source>Total Monthly Expenses:</source>
        <translation>Total des dépenses :</translation>
    </message>
    <message>
        <source>Income Section</source>
        <translation>Revenu</translation>
    </message>
    <message>
        <source>Monthly Income = </source>
        <translation>Revenu mensuel = </translation>
    </message>
    <message>
        <source>Income - Expenses (all) = </source>
        <translation>Revenu - Dépenses (toutes) = </translation>
    </message>
    <message>
        <source>Income - Needs = </source>
        <translation>Revenu - Besoins = </translation>
    </message>
    <message>
        <source>Time to Pay Debt (all) = </source>
        <translation>Fin des dettes (toutes) = </translation>
    </message>
    <message>
        <source>Time to Pay Debt (needs) = </source>
        <translation>Fin des dettes (besoins) = </translation>
    </message>
    <message>
        <source> Months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>Debt Section</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Créancier</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Total Debt:</source>
        <translation>Total des dettes :</translation>
    </message>
    <message>
        <source>Monthly Interest Payment:</source>
        <translation>Intérêts par mois :</translation>
    </message>
</context>
<context>
    <name>tfx::SheetEntry</name>
    <message>
        <source>&quot;%1&quot; was not accepted: %2</source>
        <translation>« %1 » n’a pas été accepté : %2</translation>
    </message>
</context>
<context>
    <name>tfx::SplashWindow</name>
    <message>
        <source>Version 2.1</source>
        <translation>Version 2.1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tallyfox Authors</source>
        <translation>Copyright © 2026 Les auteurs de Tallyfox</translation>
    </message>
</context>
<context>
    <name>tfx::StandardWarning</name>
    <message>
        <source>Invalid File</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Error: (%3) accessing %1.  Press OK to end this application.</source>
        <translation>Erreur : (%3) lors de l’accès à %1.  Appuyez sur OK pour fermer l’application.</translation>
    </message>
    <message>
        <source>Invalid File!</source>
        <translation>Fichier non valide !</translation>
    </message>
    <message>
        <source>Invalid Key</source>
        <translation>Index non valide</translation>
    </message>
    <message>
        <source>%1 key file is invalid.  Do you want to rebuild the key?</source>
        <translation>Le fichier d’index de %1 n’est pas valide.  Voulez-vous reconstruire l’index ?</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Index non valide !</translation>
    </message>
    <message>
        <source>Key Rebuild Error</source>
        <translation>Erreur de reconstruction de l’index</translation>
    </message>
    <message>
        <source>Error: (%3) repairing key for %1.  Press OK to end this application.</source>
        <translation>Erreur : (%3) lors de la réparation de l’index de %1.  Appuyez sur OK pour fermer l’application.</translation>
    </message>
    <message>
        <source>Error Rebuilding Key!</source>
        <translation>Erreur de reconstruction de l’index !</translation>
    </message>
    <message>
        <source>File Creation Error</source>
        <translation>Erreur de création du fichier</translation>
    </message>
    <message>
        <source>Error: (%3) creating %1.  Press OK to end this application.</source>
        <translation>Erreur : (%3) lors de la création de %1.  Appuyez sur OK pour fermer l’application.</translation>
    </message>
    <message>
        <source>File Creation Error!</source>
        <translation>Erreur de création du fichier !</translation>
    </message>
    <message>
        <source>Error: (%3) opening created file:%1.  Press OK to end this application.</source>
        <translation>Erreur : (%3) lors de l’ouverture du fichier créé : %1.  Appuyez sur OK pour fermer l’application.</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Erreur d’accès au fichier</translation>
    </message>
    <message>
        <source>File (%1) could not be opened.  Error: %3.</source>
        <translation>Le fichier (%1) n’a pas pu être ouvert.  Erreur : %3.</translation>
    </message>
    <message>
        <source>Record Retrieval Error</source>
        <translation>Erreur de lecture d’enregistrement</translation>
    </message>
    <message>
        <source>Error: (%3) attempting to access a record from the %1 file.  Returning to previous window.</source>
        <translation>Erreur : (%3) lors de l’accès à un enregistrement du fichier %1.  Retour à la fenêtre précédente.</translation>
    </message>
    <message>
        <source>View Open Error</source>
        <translation>Erreur d’ouverture de la vue</translation>
    </message>
    <message>
        <source>Error: (%3) attempting to open the current VIEW. Filter and Range Limits ignored.</source>
        <translation>Erreur : (%3) lors de l’ouverture de la VUE actuelle. Filtre et limites de plage ignorés.</translation>
    </message>
</context>
<context>
    <name>tfx::main</name>
    <message>
        <source>Plan a household&apos;s monthly budget and pay off its debts.</source>
        <translation>Planifiez le budget mensuel d’un ménage et remboursez ses dettes.</translation>
    </message>
    <message>
        <source>The budget document (.tfx) to open.</source>
        <translation>Le document de budget (.tfx) à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Ouvrir un fichier Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox starts with the budget it would open without it.</source>
        <translation>Tallyfox démarre avec le budget qu’il ouvrirait sans lui.</translation>
    </message>
</context>
</TS>
