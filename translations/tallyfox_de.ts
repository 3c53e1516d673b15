<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Tallyfox</source>
        <translation>Tallyfox</translation>
    </message>
    <message>
        <source>Open Theirs</source>
        <translation>Andere Fassung öffnen</translation>
    </message>
    <message>
        <source>Keep Mine as a Copy…</source>
        <translation>Meine als Kopie behalten…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tallyfox opened it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit Tallyfox die Datei geöffnet hat.</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away by another program since Tallyfox opened it.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben, seit Tallyfox die Datei geöffnet hat.</translation>
    </message>
    <message>
        <source>%1 (mine).tfx</source>
        <translation>%1 (meine).tfx</translation>
    </message>
    <message>
        <source>Keep Mine as a Copy</source>
        <translation>Meine als Kopie behalten</translation>
    </message>
    <message>
        <source>%1 is the file the other program wrote. Choose another name for yours.</source>
        <translation>%1 ist die Datei, die das andere Programm geschrieben hat. Wählen Sie für Ihre einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not accepted: %2

Go back to the entry to correct it, or exit without it and keep the value shown before.</source>
        <translation>„%1“ wurde nicht angenommen: %2

Gehen Sie zurück zur Eingabe, um sie zu berichtigen, oder beenden Sie ohne sie und behalten den zuvor gezeigten Wert.</translation>
    </message>
    <message>
        <source>Go Back to the Entry</source>
        <translation>Zurück zur Eingabe</translation>
    </message>
    <message>
        <source>Exit Without It</source>
        <translation>Ohne sie beenden</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Tallyfox-Datei öffnen</translation>
    </message>
    <message>
        <source>There is no budget
%1
any more, so it has left the list of recent budgets.</source>
        <translation>Das Budget
%1
gibt es nicht mehr; es wurde aus der Liste der zuletzt geöffneten Budgets entfernt.</translation>
    </message>
</context>
<context>
    <name>DebtPlan</name>
    <message>
        <source>The wants come to %1: a cut cannot be more.</source>
        <translation>Die Wünsche betragen %1: Eine Kürzung kann nicht mehr sein.</translation>
    </message>
</context>
<context>
    <name>DebtPlanPrint</name>
    <message>
        <source>, freeing %1</source>
        <translation>, was %1 frei macht</translation>
    </message>
</context>
<context>
    <name>DebtPlanReport</name>
    <message>
        <source>Tallyfox Debt-Free Plan</source>
        <translation>Tallyfox-Schuldenfrei-Plan</translation>
    </message>
</context>
<context>
    <name>DetailsText</name>
    <message>
        <source>Monthly Expenses</source>
        <translation>Monatliche Ausgaben</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>Nötig</translation>
    </message>
    <message>
        <source>Want</source>
        <translation>Wunsch</translation>
    </message>
    <message>
        <source>Total Monthly Wants:</source>
        <translation>Wünsche gesamt:</translation>
    </message>
    <message>
        <source>Total Monthly Needs:</source>
        <translation>Notwendiges gesamt:</translation>
    </message>
    <message>
        <source>Total Monthly Expenses:</source>
        <translation>Ausgaben gesamt:</translation>
    </message>
    <message>
        <source>Monthly Income</source>
        <translation>Monatseinkommen</translation>
    </message>
    <message>
        <source>Income - Expenses (all)</source>
        <translation>Einkommen - Ausgaben (alle)</translation>
    </message>
    <message>
        <source>Income - Needs</source>
        <translation>Einkommen - Notwendiges</translation>
    </message>
    <message>
        <source>Debts</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Monthly Interest</source>
        <translation>Zinsen im Monat</translation>
    </message>
    <message>
        <source>Total Debt:</source>
        <translation>Gesamtschuld:</translation>
    </message>
    <message>
        <source>Debt-Free Plan</source>
        <translation>Schuldenfrei-Plan</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <translation>Reihenfolge: %1</translation>
    </message>
    <message>
        <source>Tallyfox Budget Details</source>
        <translation>Tallyfox-Budget im Einzelnen</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Can&apos;t Open TFX</source>
        <translation>TFX kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The document %1 was not opened and no file was changed: it is %2.</source>
        <translation>Das Dokument %1 wurde nicht geöffnet, und keine Datei wurde geändert: Es ist %2.</translation>
    </message>
    <message>
        <source>Can&apos;t Create File</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t Open New File</source>
        <translation>Neue Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t Add First Record</source>
        <translation>Erster Datensatz kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>  Tallyfox starts as it does the first time.</source>
        <translation>  Tallyfox startet wie beim ersten Mal.</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Tallyfox-Datei öffnen</translation>
    </message>
    <message>
        <source>There is no file
%1
to open.

Tallyfox starts with the budget it would open without it.</source>
        <translation>Es gibt keine Datei
%1
zum Öffnen.

Tallyfox startet mit dem Budget, das es ohne sie öffnen würde.</translation>
    </message>
    <message>
        <source>

Tallyfox starts with the budget it would open without it.</source>
        <translation>

Tallyfox startet mit dem Budget, das es ohne sie öffnen würde.</translation>
    </message>
    <message>
        <source>The document %1 was not opened and no file was changed: %2.  Move that file away, then open the document again.</source>
        <translation>Das Dokument %1 wurde nicht geöffnet, und keine Datei wurde geändert: %2.  Verschieben Sie diese Datei an einen anderen Ort und öffnen Sie das Dokument dann erneut.</translation>
    </message>
    <message>
        <source>The document %1 was made by a newer Tallyfox: its format is version %2, and this Tallyfox reads versions 1 to %3.  Open it with the newer Tallyfox.</source>
        <translation>Das Dokument %1 wurde mit einem neueren Tallyfox erstellt: Sein Format hat die Version %2, dieses Tallyfox liest die Versionen 1 bis %3.  Öffnen Sie es mit dem neueren Tallyfox.</translation>
    </message>
    <message>
        <source>Can&apos;t Add Saved Record</source>
        <translation>Gespeicherter Datensatz kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t Store Plan Settings</source>
        <translation>Planeinstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Create a New TFX File</source>
        <translation>Neue TFX-Datei anlegen</translation>
    </message>
    <message>
        <source>Open a Different TFX File</source>
        <translation>Andere TFX-Datei öffnen</translation>
    </message>
    <message>
        <source>Save TFX File As ...</source>
        <translation>TFX-Datei speichern unter ...</translation>
    </message>
    <message>
        <source>Can&apos;t Close TFX</source>
        <translation>TFX kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>Can&apos;t Copy TFX</source>
        <translation>TFX kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>Open the Example Budget</source>
        <translation>Beispielbudget öffnen</translation>
    </message>
    <message>
        <source>The example budget that comes with Tallyfox is not installed.
It belongs in
%1</source>
        <translation>Das Beispielbudget, das zu Tallyfox gehört, ist nicht installiert.
Es gehört nach
%1</translation>
    </message>
    <message>
        <source>The example budget could not be copied into
%1

%2</source>
        <translation>Das Beispielbudget konnte nicht kopiert werden nach
%1

%2</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Datenträgerfehler</translation>
    </message>
    <message>
        <source>Opened to Look At</source>
        <translation>Nur zum Ansehen geöffnet</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no change to %2 could be saved.

Tallyfox shows the budget as it is and takes no changes. To change it, save a copy with File &gt; Save As in a folder you can write to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden, daher ließe sich keine Änderung an %2 speichern.

Tallyfox zeigt das Budget, wie es ist, und nimmt keine Änderungen an. Um es zu ändern, speichern Sie mit Datei &gt; Tallyfox-Datei speichern unter eine Kopie in einem Ordner, in den Sie schreiben können.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written; save a copy with File &gt; Save As to change the budget</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden; speichern Sie mit Datei &gt; Tallyfox-Datei speichern unter eine Kopie, um das Budget zu ändern</translation>
    </message>
    <message>
        <source>The plan&apos;s settings were not kept with the budget: %1.</source>
        <translation>Die Einstellungen des Plans wurden nicht mit dem Budget gespeichert: %1.</translation>
    </message>
    <message>
        <source>Can&apos;t Store Line Names</source>
        <translation>Zeilennamen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The line names were not kept with the budget: %1.</source>
        <translation>Die Zeilennamen wurden nicht mit dem Budget gespeichert: %1.</translation>
    </message>
</context>
<context>
    <name>PlanModel</name>
    <message>
        <source>Debt-Free Plan</source>
        <translation>Schuldenfrei-Plan</translation>
    </message>
    <message>
        <source>Pay each &amp;month:</source>
        <translation>&amp;Monatlich zahlen:</translation>
    </message>
    <message>
        <source>Amount a month</source>
        <translation>Betrag pro Monat</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>What if</source>
        <translation>Was wäre, wenn</translation>
    </message>
    <message>
        <source>Cut &amp;wants by</source>
        <translation>&amp;Wünsche kürzen um</translation>
    </message>
    <message>
        <source>amount or %</source>
        <translation>Betrag oder %</translation>
    </message>
    <message>
        <source>Pay e&amp;xtra each month</source>
        <translation>&amp;Zusätzlich monatlich zahlen</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>&amp;Payments</source>
        <translation>&amp;Zahlungen</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Pay &amp;sooner</source>
        <translation>&amp;Früher zahlen</translation>
    </message>
    <message>
        <source>Pay &amp;later</source>
        <translation>&amp;Später zahlen</translation>
    </message>
    <message>
        <source>Debt-free &amp;by:</source>
        <translation>Schuldenfrei &amp;bis:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>One-off &amp;amount in</source>
        <translation>&amp;Einmalbetrag im</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Die drei Reihenfolgen</translation>
    </message>
    <message>
        <source>Where to c&amp;ut: each want dropped alone, at the amount above</source>
        <translation>Wo &amp;kürzen: jeder Wunsch einzeln gestrichen, beim Betrag oben</translation>
    </message>
    <message>
        <source>Still owed, month by month</source>
        <translation>Noch offen, Monat für Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Tilgungsplan</translation>
    </message>
    <message>
        <source>&amp;Each debt</source>
        <translation>&amp;Einzelne Schulden</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Required payment: </source>
        <translation>Pflichtzahlung: </translation>
    </message>
    <message>
        <source>The amount cannot be below 0.</source>
        <translation>Der Betrag darf nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>One-off amount: </source>
        <translation>Einmalbetrag: </translation>
    </message>
    <message>
        <source>The amount must be above 0.</source>
        <translation>Der Betrag muss über 0 liegen.</translation>
    </message>
    <message>
        <source>One-off amount: %1 is before the plan starts.</source>
        <translation>Einmalbetrag: %1 liegt vor dem Beginn des Plans.</translation>
    </message>
    <message>
        <source>Cut wants by: </source>
        <translation>Wünsche kürzen um: </translation>
    </message>
    <message>
        <source>Pay extra: </source>
        <translation>Zusätzlich zahlen: </translation>
    </message>
    <message>
        <source>Pay each month: </source>
        <translation>Monatlich zahlen: </translation>
    </message>
    <message>
        <source>%1 of the wants&apos; %2</source>
        <translation>%1 von %2 Wünschen</translation>
    </message>
    <message>
        <source>What is left after all expenses (%1)</source>
        <translation>Was nach allen Ausgaben bleibt (%1)</translation>
    </message>
    <message>
        <source>What is left after needs only (%1)</source>
        <translation>Was nach dem Notwendigen bleibt (%1)</translation>
    </message>
    <message>
        <source>An amount I type</source>
        <translation>Ein Betrag, den ich eingebe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>, and %1 of the expense lines that pay debts</source>
        <translation> und %1 aus den Ausgabezeilen, die Schulden bezahlen</translation>
    </message>
    <message>
        <source>: no sooner</source>
        <translation>: nicht früher</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Schuldenfrei bis</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Want</source>
        <translation>Wunsch</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Of income</source>
        <translation>Vom Einkommen</translation>
    </message>
    <message>
        <source>Months sooner</source>
        <translation>Monate früher</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Gesparte Zinsen</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Getilgt im</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>1 month later</source>
        <translation>1 Monat später</translation>
    </message>
    <message>
        <source>%1 months later</source>
        <translation>%1 Monate später</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 mehr Zinsen</translation>
    </message>
    <message>
        <source>%1 is before the plan starts.</source>
        <translation>%1 liegt vor dem Beginn des Plans.</translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation>%1 mehr als jetzt</translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation>%1 weniger als jetzt</translation>
    </message>
    <message>
        <source>as now</source>
        <translation>wie jetzt</translation>
    </message>
    <message>
        <source>To be debt-free by %1, pay %2 a month: %3</source>
        <translation>Um bis %1 schuldenfrei zu sein, zahlen Sie %2 im Monat: %3</translation>
    </message>
    <message>
        <source>This month: %1</source>
        <translation>Diesen Monat: %1</translation>
    </message>
    <message>
        <source>Required each month</source>
        <translation>Monatliche Pflichtzahlung</translation>
    </message>
    <message>
        <source>Paid by expense line</source>
        <translation>Bezahlt über Ausgabezeile</translation>
    </message>
    <message>
        <source>Ends in </source>
        <translation>Laufzeit </translation>
    </message>
    <message>
        <source>Never paid off: the interest is not covered</source>
        <translation>Nie getilgt: Die Zinsen sind nicht gedeckt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source> paid</source>
        <translation> gezahlt</translation>
    </message>
    <message>
        <source> interest</source>
        <translation> Zinsen</translation>
    </message>
    <message>
        <source> owed</source>
        <translation> offen</translation>
    </message>
    <message>
        <source>What is left after needs only leaves the wants out already: cutting them frees nothing.</source>
        <translation>Was nach dem Notwendigen bleibt, lässt die Wünsche schon weg: Sie zu kürzen macht nichts frei.</translation>
    </message>
</context>
<context>
    <name>RecordHistory</name>
    <message>
        <source>Expense %1</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <source>Debt %1</source>
        <translation>Schuld %1</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einkommen</translation>
    </message>
    <message>
        <source>%1 need</source>
        <translation>%1 nötig</translation>
    </message>
    <message>
        <source>%1 balance</source>
        <translation>%1 Restschuld</translation>
    </message>
    <message>
        <source>%1 rate</source>
        <translation>%1 Zinssatz</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>%1 changes (%2)</source>
        <translation>%1 Änderungen (%2)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>SheetAccessibility</name>
    <message>
        <source>Time to pay the debt with interest</source>
        <translation>Zeit bis schuldenfrei mit Zinsen</translation>
    </message>
    <message>
        <source>%1. Click to open the debt-free plan (Ctrl+L)</source>
        <translation>%1. Klicken öffnet den Schuldenfrei-Plan (Strg+L)</translation>
    </message>
</context>
<context>
    <name>SheetPlanLine</name>
    <message>
        <source>With interest: 1 month, by %1</source>
        <translation>Mit Zinsen: 1 Monat, bis %1</translation>
    </message>
    <message>
        <source>With interest: %1 months, by %2</source>
        <translation>Mit Zinsen: %1 Monate, bis %2</translation>
    </message>
    <message>
        <source>With interest: never</source>
        <translation>Mit Zinsen: nie</translation>
    </message>
    <message>
        <source>With interest: more than 100 years</source>
        <translation>Mit Zinsen: mehr als 100 Jahre</translation>
    </message>
    <message>
        <source>Payments due exceed what is left</source>
        <translation>Fällige Zahlungen übersteigen, was übrig bleibt</translation>
    </message>
</context>
<context>
    <name>StoreStatus</name>
    <message>
        <source>the new document was replaced, or a journal appeared beside it, while it was put in place</source>
        <translation>das neue Dokument wurde ersetzt, oder ein Journal erschien daneben, während es an seinen Platz gelegt wurde</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>sie kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it does not begin like a journal of a save</source>
        <translation>sie beginnt nicht wie das Journal einer Speicherung</translation>
    </message>
    <message>
        <source>it is far larger than the journal of a document</source>
        <translation>sie ist weit größer als das Journal eines Dokuments</translation>
    </message>
    <message>
        <source>its page size is not the document&apos;s</source>
        <translation>ihre Seitengröße ist nicht die des Dokuments</translation>
    </message>
    <message>
        <source>its sector size is not a possible one</source>
        <translation>ihre Sektorgröße ist nicht möglich</translation>
    </message>
    <message>
        <source>it would cut the document to a size it never had</source>
        <translation>sie würde das Dokument auf eine Größe kürzen, die es nie hatte</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that rolling it back would delete</source>
        <translation>sie nennt eine andere Datei (ein Super-Journal), die beim Zurückrollen gelöscht würde</translation>
    </message>
    <message>
        <source>it is the index of a write-ahead log, which no document of Tallyfox has</source>
        <translation>sie ist der Index eines Write-Ahead-Logs, das kein Tallyfox-Dokument hat</translation>
    </message>
    <message>
        <source>it is a write-ahead log, which no document of Tallyfox has, and SQLite would read it as part of the document</source>
        <translation>sie ist ein Write-Ahead-Log, das kein Tallyfox-Dokument hat, und SQLite würde es als Teil des Dokuments lesen</translation>
    </message>
    <message>
        <source>No Space Left on the Disk</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Made By A Newer Tallyfox (Format Version %1)</source>
        <translation>Mit einem neueren Tallyfox erstellt (Formatversion %1)</translation>
    </message>
    <message>
        <source>an interrupted save of this document is waiting in %1 to be rolled back; opening the document in Tallyfox rolls it back</source>
        <translation>eine unterbrochene Speicherung dieses Dokuments wartet in %1 darauf, zurückgerollt zu werden; das Öffnen des Dokuments in Tallyfox rollt sie zurück</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not the journal of a save of this document, %2; Tallyfox does not open the document while it is there</source>
        <translation>%1 steht im Weg: Es ist nicht das Journal einer Speicherung dieses Dokuments, %2; Tallyfox öffnet das Dokument nicht, solange es da ist</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>File Is Already Locked</source>
        <translation>Datei ist bereits gesperrt</translation>
    </message>
    <message>
        <source>Record Not Available</source>
        <translation>Datensatz nicht verfügbar</translation>
    </message>
    <message>
        <source>File Not Open</source>
        <translation>Datei nicht geöffnet</translation>
    </message>
    <message>
        <source>Key File Must Be Rebuilt</source>
        <translation>Schlüsseldatei muss neu aufgebaut werden</translation>
    </message>
    <message>
        <source>Invalid Record Declaration</source>
        <translation>Ungültige Datensatzbeschreibung</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>File System Error</source>
        <translation>Dateisystemfehler</translation>
    </message>
    <message>
        <source>Made By A Newer Tallyfox</source>
        <translation>Mit einem neueren Tallyfox erstellt</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>too large to be a Tallyfox budget document (%1, %2 bytes; a budget document is never larger than %3)</source>
        <translation>zu groß für ein Tallyfox-Budgetdokument (%1, %2 Bytes; ein Budgetdokument ist nie größer als %3)</translation>
    </message>
</context>
<context>
    <name>tfx::AboutDialog</name>
    <message>
        <source>About Tallyfox</source>
        <translation>Über Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox v2.1</source>
        <translation>Tallyfox v2.1</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Geschrieben von:</translation>
    </message>
    <message>
        <source>The Tallyfox Authors</source>
        <translation>Die Tallyfox-Autoren</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetDetailsReport</name>
    <message>
        <source>Print Budget Details</source>
        <translation>Budget im Einzelnen drucken</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the budget details cannot be printed.

Do you want to save the budget details as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann das Budget im Einzelnen nicht gedruckt werden.

Möchten Sie das Budget im Einzelnen stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the Budget Details as PDF</source>
        <translation>Budget im Einzelnen als PDF speichern</translation>
    </message>
    <message>
        <source>The budget details could not be saved as
%1</source>
        <translation>Das Budget im Einzelnen konnte nicht gespeichert werden als
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the budget details.
Check that it is switched on and ready, then print again.</source>
        <translation>Der Drucker „%1“ hat das Budget im Einzelnen nicht angenommen.
Prüfen Sie, ob er eingeschaltet und bereit ist, und drucken Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetReport</name>
    <message>
        <source>%1% Completed</source>
        <translation>%1 % erledigt</translation>
    </message>
    <message>
        <source>Generating Report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetReportLayout</name>
    <message>
        <source>Tallyfox Report</source>
        <translation>Tallyfox-Bericht</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Total Needs</source>
        <translation>Notwendiges gesamt</translation>
    </message>
    <message>
        <source>Total Wants</source>
        <translation>Wünsche gesamt</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einkommen</translation>
    </message>
    <message>
        <source>Income - Total Expenses</source>
        <translation>Einkommen - Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Income - Needs</source>
        <translation>Einkommen - Notwendiges</translation>
    </message>
    <message>
        <source>Time to pay off debt</source>
        <translation>Zeit bis schuldenfrei</translation>
    </message>
    <message>
        <source>Time to pay off debt with needs only expenses</source>
        <translation>Zeit bis schuldenfrei nur mit notwendigen Ausgaben</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetResults</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>tfx::BudgetSheetWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>&amp;Customize Labels</source>
        <translation>&amp;Namen anpassen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Tallyfox File...</source>
        <translation>&amp;Neue Tallyfox-Datei...</translation>
    </message>
    <message>
        <source>&amp;Open Tallyfox File ...</source>
        <translation>Tallyfox-Datei ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>&amp;Save Tallyfox File As ...</source>
        <translation>Tallyfox-Datei &amp;speichern unter ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Print Tallyfox Report</source>
        <translation>Tallyfox-Bericht drucken</translation>
    </message>
    <message>
        <source>Debt-Free Plan...</source>
        <translation>Schuldenfrei-Plan...</translation>
    </message>
    <message>
        <source>Set up Custom Expense Labels</source>
        <translation>Eigene Namen für Ausgaben festlegen</translation>
    </message>
    <message>
        <source>Set up Custom Debt Labels</source>
        <translation>Eigene Namen für Schulden festlegen</translation>
    </message>
    <message>
        <source>Currency and Number Format...</source>
        <translation>Währung und Zahlenformat...</translation>
    </message>
    <message>
        <source>How to Use Tallyfox ...</source>
        <translation>So benutzen Sie Tallyfox ...</translation>
    </message>
    <message>
        <source>Search Tallyfox Help...</source>
        <translation>Tallyfox-Hilfe durchsuchen...</translation>
    </message>
    <message>
        <source>Open the Example Budget</source>
        <translation>Beispielbudget öffnen</translation>
    </message>
    <message>
        <source>&amp;Go to Tallyfox Home Page...</source>
        <translation>&amp;Zur Tallyfox-Homepage...</translation>
    </message>
    <message>
        <source>About Tallyfox ...</source>
        <translation>Über Tallyfox ...</translation>
    </message>
    <message>
        <source>Prints nothing while the Monthly Income is 0: type the income first.</source>
        <translation>Druckt nichts, solange das monatliche Einkommen 0 ist: Geben Sie zuerst das Einkommen ein.</translation>
    </message>
    <message>
        <source>Undo Typing</source>
        <translation>Eingabe rückgängig</translation>
    </message>
    <message>
        <source>Redo Typing</source>
        <translation>Eingabe wiederholen</translation>
    </message>
    <message>
        <source>Print Budget Details...</source>
        <translation>Budget im Einzelnen drucken...</translation>
    </message>
    <message>
        <source>Opens the debt-free plan (Ctrl+L)</source>
        <translation>Öffnet den Schuldenfrei-Plan (Strg+L)</translation>
    </message>
</context>
<context>
    <name>tfx::CommandLine</name>
    <message>
        <source>The name %1 is not UTF-8 text, and Tallyfox keeps the names of its documents as text.  Rename the file, then open it again.</source>
        <translation>Der Name %1 ist kein UTF-8-Text, und Tallyfox speichert die Namen seiner Dokumente als Text.  Benennen Sie die Datei um und öffnen Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; ends in a blank, which Tallyfox cannot keep in its settings.  Rename the file, then open it again.</source>
        <translation>Der Name „%1“ endet mit einem Leerzeichen, das Tallyfox in seinen Einstellungen nicht speichern kann.  Benennen Sie die Datei um und öffnen Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>The folder %1 has a name that is not UTF-8 text, and Tallyfox keeps the names of its documents as text.  Move the document to another folder, then open it again.</source>
        <translation>Der Ordner %1 hat einen Namen, der kein UTF-8-Text ist, und Tallyfox speichert die Namen seiner Dokumente als Text.  Verschieben Sie das Dokument in einen anderen Ordner und öffnen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlan</name>
    <message>
        <source>Type an amount, for example %1, or a percentage of the wants, for example 10%.</source>
        <translation>Geben Sie einen Betrag ein, zum Beispiel %1, oder einen Anteil an den Wünschen, zum Beispiel 10%.</translation>
    </message>
    <message>
        <source>A percentage of the wants goes from 0% to 100%.</source>
        <translation>Ein Anteil an den Wünschen liegt zwischen 0% und 100%.</translation>
    </message>
    <message>
        <source>The amount cannot be below 0.</source>
        <translation>Der Betrag darf nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>month %1, %2</source>
        <translation>Monat %1, %2</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation>Höchster Zinssatz zuerst</translation>
    </message>
    <message>
        <source>Smallest balance first</source>
        <translation>Kleinste Restschuld zuerst</translation>
    </message>
    <message>
        <source>Sheet order</source>
        <translation>Wie im Blatt</translation>
    </message>
    <message>
        <source>My order</source>
        <translation>Meine Reihenfolge</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Debt-free now: the sheet has no debt with a balance to pay off</source>
        <translation>Jetzt schuldenfrei: Das Blatt hat keine Schuld mit offenem Betrag</translation>
    </message>
    <message>
        <source>Debt-free in %1, by %2, paying %3 in interest</source>
        <translation>Schuldenfrei bis %2 (%1), mit %3 Zinsen</translation>
    </message>
    <message>
        <source>Never: nothing is left each month for the debts, which cost %1 in interest each month</source>
        <translation>Nie: Für die Schulden bleibt monatlich nichts übrig, und sie kosten monatlich %1 Zinsen</translation>
    </message>
    <message>
        <source>Never: the %1 left each month does not cover the %2 of interest the debts cost each month</source>
        <translation>Nie: Die monatlich übrigen %1 decken nicht die %2 Zinsen, die die Schulden monatlich kosten</translation>
    </message>
    <message>
        <source>Debt-free in more than 100 years: %1 of interest in the first %2 months</source>
        <translation>Schuldenfrei in mehr als 100 Jahren: %1 Zinsen in den ersten %2 Monaten</translation>
    </message>
    <message>
        <source>The debts require %1 a month; %2 is available</source>
        <translation>Die Schulden verlangen %1 im Monat; verfügbar sind %2</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>More than 100 years</source>
        <translation>Mehr als 100 Jahre</translation>
    </message>
    <message>
        <source>Payments due exceed what is left</source>
        <translation>Fällige Zahlungen übersteigen, was übrig bleibt</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>debt-free where it was not before</source>
        <translation>schuldenfrei, wo es vorher nicht ging</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 später</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 mehr Zinsen</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanPrint</name>
    <message>
        <source>Paying %1 a month for the debts</source>
        <translation>Monatlich %1 für die Schulden</translation>
    </message>
    <message>
        <source>: what is left after all expenses</source>
        <translation>: was nach allen Ausgaben bleibt</translation>
    </message>
    <message>
        <source>: what is left after needs only</source>
        <translation>: was nach dem Notwendigen bleibt</translation>
    </message>
    <message>
        <source>: an amount typed</source>
        <translation>: ein eingegebener Betrag</translation>
    </message>
    <message>
        <source>, wants cut by %1</source>
        <translation>, Wünsche um %1 gekürzt</translation>
    </message>
    <message>
        <source>, %1 extra</source>
        <translation>, %1 zusätzlich</translation>
    </message>
    <message>
        <source>Owed now: %1 on 1 debt, costing %2 in interest the first month.</source>
        <translation>Jetzt offen: %1 bei 1 Schuld, die im ersten Monat %2 Zinsen kostet.</translation>
    </message>
    <message>
        <source>Owed now: %1 on %3 debts, costing %2 in interest the first month.</source>
        <translation>Jetzt offen: %1 bei %3 Schulden, die im ersten Monat %2 Zinsen kosten.</translation>
    </message>
    <message>
        <source>Order: %1.</source>
        <translation>Reihenfolge: %1.</translation>
    </message>
    <message>
        <source>What if: %1.</source>
        <translation>Was wäre, wenn: %1.</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Die drei Reihenfolgen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Debt-free by</source>
        <translation>Schuldenfrei bis</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Each debt</source>
        <translation>Einzelne Schulden</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schuld</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Getilgt im</translation>
    </message>
    <message>
        <source>Month by month</source>
        <translation>Monat für Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Still owed</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanReport</name>
    <message>
        <source>Print Debt-Free Plan</source>
        <translation>Schuldenfrei-Plan drucken</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the plan cannot be printed.

Do you want to save the plan as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann der Plan nicht gedruckt werden.

Möchten Sie den Plan stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the Debt-Free Plan as PDF</source>
        <translation>Schuldenfrei-Plan als PDF speichern</translation>
    </message>
    <message>
        <source>The plan could not be saved as
%1</source>
        <translation>Der Plan konnte nicht gespeichert werden als
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the plan.
Check that it is switched on and ready, then print again.</source>
        <translation>Der Drucker „%1“ hat den Plan nicht angenommen.
Prüfen Sie, ob er eingeschaltet und bereit ist, und drucken Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>tfx::DebtPlanWindow</name>
    <message>
        <source>Required each month: %1</source>
        <translation>Monatliche Pflichtzahlung: %1</translation>
    </message>
    <message>
        <source>Paid by expense line: %1</source>
        <translation>Bezahlt über Ausgabezeile: %1</translation>
    </message>
    <message>
        <source>One-off amount</source>
        <translation>Einmalbetrag</translation>
    </message>
    <message>
        <source>One-off amounts</source>
        <translation>Einmalbeträge</translation>
    </message>
    <message>
        <source>Amount to pay each month</source>
        <translation>Monatlich zu zahlender Betrag</translation>
    </message>
    <message>
        <source>Used when the plan pays an amount you type</source>
        <translation>Gilt, wenn der Plan einen von Ihnen eingegebenen Betrag zahlt</translation>
    </message>
    <message>
        <source>The three orders</source>
        <translation>Die drei Reihenfolgen</translation>
    </message>
    <message>
        <source>Months, debt-free date and interest of each order</source>
        <translation>Monate, Datum der Schuldenfreiheit und Zinsen jeder Reihenfolge</translation>
    </message>
    <message>
        <source>Where to cut</source>
        <translation>Wo kürzen</translation>
    </message>
    <message>
        <source>Each want dropped alone, and what that gains</source>
        <translation>Jeder Wunsch einzeln gestrichen, und was das bringt</translation>
    </message>
    <message>
        <source>Still owed, month by month</source>
        <translation>Noch offen, Monat für Monat</translation>
    </message>
    <message>
        <source>A chart of each debt&apos;s balance over the months</source>
        <translation>Ein Diagramm der Restschuld jeder Schuld über die Monate</translation>
    </message>
    <message>
        <source>Chart and schedule</source>
        <translation>Diagramm und Tilgungsplan</translation>
    </message>
    <message>
        <source>The plan as a chart or month by month</source>
        <translation>Der Plan als Diagramm oder Monat für Monat</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Month by month: what is paid, the interest and what is still owed</source>
        <translation>Monat für Monat: was gezahlt wird, die Zinsen und was noch offen ist</translation>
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
        <translation>Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The installed example cannot be read</source>
        <translation>Das installierte Beispiel kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be made there</source>
        <translation>%1 kann dort nicht angelegt werden</translation>
    </message>
    <message>
        <source>Copying into %1 failed, and the unfinished copy was removed</source>
        <translation>Das Kopieren nach %1 ist fehlgeschlagen, und die unfertige Kopie wurde entfernt</translation>
    </message>
</context>
<context>
    <name>tfx::FilteredRead</name>
    <message>
        <source>Invalid Filter</source>
        <translation>Ungültiger Filter</translation>
    </message>
</context>
<context>
    <name>tfx::HelpWindow</name>
    <message>
        <source>Tallyfox Help</source>
        <translation>Tallyfox-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Type a keyword to find:</source>
        <translation>&amp;Geben Sie ein Stichwort ein:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Sorry, the help file %1 was not found.&lt;/p&gt;&lt;p&gt;Tallyfox looked for it in these places:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Everything else in Tallyfox works without it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei %1 wurde leider nicht gefunden.&lt;/p&gt;&lt;p&gt;Tallyfox hat an diesen Orten gesucht:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Alles andere in Tallyfox funktioniert auch ohne sie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tfx::JumpToPageDialog</name>
    <message>
        <source>Jump to a Report Page</source>
        <translation>Zu einer Berichtsseite springen</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>Select a page of the report</source>
        <translation>Wählen Sie eine Seite des Berichts</translation>
    </message>
    <message>
        <source>Jump to the selected page</source>
        <translation>Zur gewählten Seite springen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel this selection</source>
        <translation>Diese Auswahl abbrechen</translation>
    </message>
</context>
<context>
    <name>tfx::LabelEditorDialog</name>
    <message>
        <source>Default Name</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Custom Name</source>
        <translation>Eigener Name</translation>
    </message>
    <message>
        <source>Set Expense Field Names</source>
        <translation>Namen der Ausgaben festlegen</translation>
    </message>
    <message>
        <source>Set Debt Field Names</source>
        <translation>Namen der Schulden festlegen</translation>
    </message>
    <message>
        <source>Set Field Names</source>
        <translation>Namen festlegen</translation>
    </message>
    <message>
        <source>Custom name for %1</source>
        <translation>Eigener Name für %1</translation>
    </message>
    <message>
        <source>Up to %1 characters, shown on the sheet in place of %2</source>
        <translation>Bis zu %1 Zeichen, im Blatt anstelle von %2 gezeigt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the next start shows the labels stored before</source>
        <translation>beim nächsten Start erscheinen die zuvor gespeicherten Namen</translation>
    </message>
    <message>
        <source>the next start shows the default labels</source>
        <translation>beim nächsten Start erscheinen die vorgegebenen Namen</translation>
    </message>
    <message>
        <source>Can&apos;t Store Labels</source>
        <translation>Namen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The labels could not be stored in %1: %2.  They are used until Tallyfox ends; %3.</source>
        <translation>Die Namen konnten nicht in %1 gespeichert werden: %2.  Sie gelten, bis Tallyfox beendet wird; %3.</translation>
    </message>
    <message>
        <source>Keep these names with this budget</source>
        <translation>Diese Namen mit diesem Budget speichern</translation>
    </message>
</context>
<context>
    <name>tfx::Labels</name>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Nat. Gas</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel-TV</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Car Ins.</source>
        <translation>Kfz-Vers.</translation>
    </message>
    <message>
        <source>Car Care</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>OuttoEat</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>Grocery</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation>Geschenke</translation>
    </message>
    <message>
        <source>Clothes</source>
        <translation>Kleidung</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Tuition</source>
        <translation>Schulgeld</translation>
    </message>
    <message>
        <source>DVDs</source>
        <translation>DVDs</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Hobbies</source>
        <translation>Hobbys</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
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
        <translation>Tankkarte</translation>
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
        <translation>de</translation>
    </message>
</context>
<context>
    <name>tfx::LineNames</name>
    <message>
        <source>line names</source>
        <translation>Zeilennamen</translation>
    </message>
</context>
<context>
    <name>tfx::NewFileNotice</name>
    <message>
        <source>A New TFX File was opened using the name</source>
        <translation>Eine neue TFX-Datei wurde geöffnet mit dem Namen</translation>
    </message>
    <message>
        <source>&apos;NewFile.tfx&apos;.</source>
        <translation>&apos;NewFile.tfx&apos;.</translation>
    </message>
    <message>
        <source>If you would like to rename this file, use the</source>
        <translation>Wenn Sie diese Datei umbenennen möchten, wählen Sie</translation>
    </message>
    <message>
        <source>File Menu command &apos;Save Tallyfox File As..&apos;</source>
        <translation>im Menü Datei &apos;Tallyfox-Datei speichern unter ...&apos;</translation>
    </message>
    <message>
        <source>and give the file a different name.</source>
        <translation>und geben der Datei einen anderen Namen.</translation>
    </message>
    <message>
        <source>If you would like to open an existing file, use the</source>
        <translation>Wenn Sie eine vorhandene Datei öffnen möchten, wählen Sie</translation>
    </message>
    <message>
        <source>File Menu command &apos;Open Tallyfox File&apos;.</source>
        <translation>im Menü Datei &apos;Tallyfox-Datei öffnen&apos;.</translation>
    </message>
    <message>
        <source>When you open this program in the future, it will</source>
        <translation>Wenn Sie dieses Programm künftig starten, öffnet es</translation>
    </message>
    <message>
        <source>automatically open the last TFX file you used.</source>
        <translation>automatisch die zuletzt benutzte TFX-Datei.</translation>
    </message>
    <message>
        <source>New File Opened</source>
        <translation>Neue Datei geöffnet</translation>
    </message>
    <message>
        <source>First Time User</source>
        <translation>Erster Start</translation>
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
        <translation>Beträge: %1 und %2. Zinssätze: %3.</translation>
    </message>
    <message>
        <source>US, as Tallyfox has always written amounts: $1,234.56</source>
        <translation>US, wie Tallyfox Beträge immer geschrieben hat: $1,234.56</translation>
    </message>
    <message>
        <source>Currency and Number Format</source>
        <translation>Währung und Zahlenformat</translation>
    </message>
    <message>
        <source>How Tallyfox shows amounts, and how you type them:</source>
        <translation>Wie Tallyfox Beträge zeigt und wie Sie sie eingeben:</translation>
    </message>
    <message>
        <source>Currency and number format</source>
        <translation>Währung und Zahlenformat</translation>
    </message>
    <message>
        <source>The currency sign and separators of amounts on the sheet and the report</source>
        <translation>Das Währungszeichen und die Trennzeichen der Beträge im Blatt und im Bericht</translation>
    </message>
    <message>
        <source>Budget files do not change: the same budget opens with any format.</source>
        <translation>Budgetdateien ändern sich nicht: Dasselbe Budget öffnet sich mit jedem Format.</translation>
    </message>
</context>
<context>
    <name>tfx::PagePrinter</name>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Tallyfox Report</source>
        <translation>Tallyfox-Bericht</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the report cannot be printed.

Do you want to save the report as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann der Bericht nicht gedruckt werden.

Möchten Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>The report could not be saved as
%1</source>
        <translation>Der Bericht konnte nicht gespeichert werden als
%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.
Check that it is switched on and ready, then print again.</source>
        <translation>Der Drucker „%1“ hat den Bericht nicht angenommen.
Prüfen Sie, ob er eingeschaltet und bereit ist, und drucken Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>tfx::Pictures</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Type a number, for example %1.</source>
        <translation>Geben Sie eine Zahl ein, zum Beispiel %1.</translation>
    </message>
    <message>
        <source>Amounts here are in %1: type the number without another currency&apos;s sign, for example %2 (Customize Labels &gt; Currency and Number Format...).</source>
        <translation>Beträge sind hier in %1: Geben Sie die Zahl ohne das Zeichen einer anderen Währung ein, zum Beispiel %2 (Namen anpassen &gt; Währung und Zahlenformat...).</translation>
    </message>
    <message>
        <source>Amounts here are written like %1: &quot;%2&quot; before the cents and &quot;%3&quot; between thousands.</source>
        <translation>Beträge werden hier wie %1 geschrieben: „%2“ vor den Cent und „%3“ zwischen den Tausendern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; separates the cents here: type at most two decimals, for example %2.</source>
        <translation>„%1“ trennt hier die Cent ab: Geben Sie höchstens zwei Nachkommastellen ein, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Separate thousands with commas in groups of three, for example 1,200.50.</source>
        <translation>Trennen Sie Tausender mit Kommas in Dreiergruppen, zum Beispiel 1,200.50.</translation>
    </message>
    <message>
        <source>Separate thousands with &quot;%1&quot; in groups of three, for example %2.</source>
        <translation>Trennen Sie Tausender mit „%1“ in Dreiergruppen, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>The amount is too large for this field.</source>
        <translation>Der Betrag ist für dieses Feld zu groß.</translation>
    </message>
    <message>
        <source>Type a yearly rate in percent from 0%1%2 to 99%1%3, for example 18%1%2.</source>
        <translation>Geben Sie einen Jahreszinssatz in Prozent von 0%1%2 bis 99%1%3 ein, zum Beispiel 18%1%2.</translation>
    </message>
</context>
<context>
    <name>tfx::PreviewGeometry</name>
    <message>
        <source>Zoom (Page Width)</source>
        <translation>Zoom (Seitenbreite)</translation>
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
        <translation>-Kein Zoom|-|-Seitenbreite|-50%|-75%|-100%|-200%|-300%</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>tfx::ProgressWindow</name>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tfx::QtUserInterface</name>
    <message>
        <source>Halt</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>tfx::ReportPreview</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit without printing the report</source>
        <translation>Beenden, ohne den Bericht zu drucken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Next Page(s)</source>
        <translation>&amp;Nächste Seite(n)</translation>
    </message>
    <message>
        <source>View the next page or pages of the report</source>
        <translation>Die nächste Seite oder Seiten des Berichts zeigen</translation>
    </message>
    <message>
        <source>&amp;Previous Page(s)</source>
        <translation>&amp;Vorige Seite(n)</translation>
    </message>
    <message>
        <source>View the previous page or pages of the report</source>
        <translation>Die vorige Seite oder Seiten des Berichts zeigen</translation>
    </message>
    <message>
        <source>&amp;Jump to a page</source>
        <translation>Zu einer Seite &amp;springen</translation>
    </message>
    <message>
        <source>Jump to a specific page of the report</source>
        <translation>Zu einer bestimmten Seite des Berichts springen</translation>
    </message>
    <message>
        <source>&amp;Change Display</source>
        <translation>Anzeige ä&amp;ndern</translation>
    </message>
    <message>
        <source>Change the number of pages displayed</source>
        <translation>Die Zahl der angezeigten Seiten ändern</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>No &amp;Zoom</source>
        <translation>&amp;Kein Zoom</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>&amp;Seitenbreite</translation>
    </message>
    <message>
        <source>&amp;50 Percent</source>
        <translation>&amp;50 Prozent</translation>
    </message>
    <message>
        <source>&amp;75 Percent</source>
        <translation>&amp;75 Prozent</translation>
    </message>
    <message>
        <source>&amp;100 Percent</source>
        <translation>&amp;100 Prozent</translation>
    </message>
    <message>
        <source>&amp;200 Percent</source>
        <translation>&amp;200 Prozent</translation>
    </message>
    <message>
        <source>&amp;300 Percent</source>
        <translation>&amp;300 Prozent</translation>
    </message>
    <message>
        <source>Print this report</source>
        <translation>Diesen Bericht drucken</translation>
    </message>
    <message>
        <source>Zoom in on a page of the report</source>
        <translation>Eine Seite des Berichts vergrößern</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Nebeneinander:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>&amp;Untereinander:</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Report page</source>
        <translation>Berichtsseite</translation>
    </message>
    <message>
        <source>The report as it will print; the Zoom menu and the magnifier enlarge it</source>
        <translation>Der Bericht, wie er gedruckt wird; das Menü Zoom und die Lupe vergrößern ihn</translation>
    </message>
    <message>
        <source>Enter a page number from 1 to %1</source>
        <translation>Geben Sie eine Seitenzahl von 1 bis %1 ein</translation>
    </message>
    <message>
        <source>No Zoom</source>
        <translation>Kein Zoom</translation>
    </message>
</context>
<context>
    <name>tfx::SelectDisplayDialog</name>
    <message>
        <source>Change the Report Display</source>
        <translation>Berichtsanzeige ändern</translation>
    </message>
    <message>
        <source>Pages Displayed</source>
        <translation>Angezeigte Seiten</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Untereinander</translation>
    </message>
</context>
<context>
    <name>tfx::SettingsFile</name>
    <message>
        <source>it is larger than %1 MiB, the most Tallyfox reads</source>
        <translation>sie ist größer als %1 MiB, mehr als Tallyfox liest</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it grew while it was read</source>
        <translation>sie wuchs, während sie gelesen wurde</translation>
    </message>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation>ihr UTF-16-Text ist beschädigt</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Tallyfox cannot write its settings file %1: %2.

The last budget and the labels will not be remembered for the next start.</source>
        <translation>Tallyfox kann seine Einstellungsdatei %1 nicht schreiben: %2.

Das letzte Budget und die Namen werden für den nächsten Start nicht gemerkt.</translation>
    </message>
    <message>
        <source>no settings file is named</source>
        <translation>keine Einstellungsdatei ist genannt</translation>
    </message>
    <message>
        <source>no valid section and key</source>
        <translation>kein gültiger Abschnitt und Schlüssel</translation>
    </message>
    <message>
        <source>The settings file %1 would grow beyond %2 MiB, more than Tallyfox reads back, so the change was not saved and the file was left as it was.  Remove what does not belong in that file to make room.</source>
        <translation>Die Einstellungsdatei %1 würde über %2 MiB wachsen, mehr als Tallyfox zurückliest; daher wurde die Änderung nicht gespeichert und die Datei blieb, wie sie war.  Entfernen Sie, was nicht in diese Datei gehört, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>tfx::SheetAccessibility</name>
    <message>
        <source>%1, monthly amount</source>
        <translation>%1, monatlicher Betrag</translation>
    </message>
    <message>
        <source>What %1 costs a month</source>
        <translation>Was %1 im Monat kostet</translation>
    </message>
    <message>
        <source>%1, balance</source>
        <translation>%1, Restschuld</translation>
    </message>
    <message>
        <source>What is still owed on %1</source>
        <translation>Was bei %1 noch offen ist</translation>
    </message>
    <message>
        <source>%1, yearly rate</source>
        <translation>%1, Jahreszinssatz</translation>
    </message>
    <message>
        <source>Yearly interest rate of %1, in percent</source>
        <translation>Jahreszinssatz von %1, in Prozent</translation>
    </message>
    <message>
        <source>%1 is a need</source>
        <translation>%1 ist notwendig</translation>
    </message>
    <message>
        <source>Ticked: %1 counts as a need. Cleared: it is a want</source>
        <translation>Angekreuzt: %1 zählt als notwendig. Leer: ein Wunsch</translation>
    </message>
    <message>
        <source>Monthly income</source>
        <translation>Monatliches Einkommen</translation>
    </message>
    <message>
        <source>What the household earns a month, in whole units</source>
        <translation>Was der Haushalt im Monat einnimmt, in ganzen Einheiten</translation>
    </message>
    <message>
        <source>%1, monthly interest</source>
        <translation>%1, monatliche Zinsen</translation>
    </message>
    <message>
        <source>Total monthly wants</source>
        <translation>Wünsche im Monat gesamt</translation>
    </message>
    <message>
        <source>Total monthly needs</source>
        <translation>Notwendiges im Monat gesamt</translation>
    </message>
    <message>
        <source>Total monthly expenses</source>
        <translation>Ausgaben im Monat gesamt</translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation>Schulden gesamt</translation>
    </message>
    <message>
        <source>Monthly interest payment</source>
        <translation>Monatliche Zinszahlung</translation>
    </message>
    <message>
        <source>Income minus all expenses</source>
        <translation>Einkommen minus alle Ausgaben</translation>
    </message>
    <message>
        <source>Income minus needs</source>
        <translation>Einkommen minus Notwendiges</translation>
    </message>
    <message>
        <source>Months to pay the debt, all expenses</source>
        <translation>Monate bis schuldenfrei, alle Ausgaben</translation>
    </message>
    <message>
        <source>%v months</source>
        <translation>%v Monate</translation>
    </message>
    <message>
        <source>Months to pay the debt, needs only</source>
        <translation>Monate bis schuldenfrei, nur Notwendiges</translation>
    </message>
    <message>
        <source>Debt line %1</source>
        <translation>Schuldenzeile %1</translation>
    </message>
    <message>
        <source>Expense line %1</source>
        <translation>Ausgabezeile %1</translation>
    </message>
</context>
<context>
    <name>tfx::SheetBindings</name>
    <message>
        <source>The amount is too large for this field.</source>
        <translation>Der Betrag ist für dieses Feld zu groß.</translation>
    </message>
    <message>
        <source>The rate is too large for this field.</source>
        <translation>Der Zinssatz ist für dieses Feld zu groß.</translation>
    </message>
    <message>
        <source>This control cannot be edited.</source>
        <translation>Dieses Feld kann nicht bearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>tfx::SheetControls</name>
    <message>
        <source>Monthly Expense Section</source>
        <translation>Monatliche Ausgaben</translation>
    </message>
    <message>
        <source>Expense           $</source>
        <translation>Ausgabe           $</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>Nötig</translation>
    </message>
    <message>
        <source>Total Monthly Wants:</source>
        <translation>Wünsche gesamt:</translation>
    </message>
    <message>
        <source>Total Monthly Needs:</source>
        <translation>Notwendiges gesamt:</translation>
    </message>
    <message>
        <source>Total Monthly Expenses:</source>
        <translation>Ausgaben gesamt:</translation>
    </message>
    <message>
        <source>Income Section</source>
        <translation>Einkommen</translation>
    </message>
    <message>
        <source>Monthly Income = </source>
        <translation>Monatseinkommen = </translation>
    </message>
    <message>
        <source>Income - Expenses (all) = </source>
        <translation>Einkommen - Ausgaben (alle) = </translation>
    </message>
    <message>
        <source>Income - Needs = </source>
        <translation>Einkommen - Notwendiges = </translation>
    </message>
    <message>
        <source>Time to Pay Debt (all) = </source>
        <translation>Zeit bis schuldenfrei (alle) = </translation>
    </message>
    <message>
        <source>Time to Pay Debt (needs) = </source>
        <translation>Zeit bis schuldenfrei (nötige) = </translation>
    </message>
    <message>
        <source> Months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>Debt Section</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Gläubiger</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Total Debt:</source>
        <translation>Gesamtschuld:</translation>
    </message>
    <message>
        <source>Monthly Interest Payment:</source>
        <translation>Zinsen im Monat:</translation>
    </message>
</context>
<context>
    <name>tfx::SheetEntry</name>
    <message>
        <source>&quot;%1&quot; was not accepted: %2</source>
        <translation>„%1“ wurde nicht angenommen: %2</translation>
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
        <translation>Copyright © 2026 Die Tallyfox-Autoren</translation>
    </message>
</context>
<context>
    <name>tfx::StandardWarning</name>
    <message>
        <source>Invalid File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Error: (%3) accessing %1.  Press OK to end this application.</source>
        <translation>Fehler (%3) beim Zugriff auf %1.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Invalid File!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>Invalid Key</source>
        <translation>Ungültiger Schlüssel</translation>
    </message>
    <message>
        <source>%1 key file is invalid.  Do you want to rebuild the key?</source>
        <translation>Die Schlüsseldatei von %1 ist ungültig.  Möchten Sie den Schlüssel neu aufbauen?</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Ungültiger Schlüssel!</translation>
    </message>
    <message>
        <source>Key Rebuild Error</source>
        <translation>Fehler beim Neuaufbau des Schlüssels</translation>
    </message>
    <message>
        <source>Error: (%3) repairing key for %1.  Press OK to end this application.</source>
        <translation>Fehler (%3) beim Reparieren des Schlüssels von %1.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Error Rebuilding Key!</source>
        <translation>Fehler beim Neuaufbau des Schlüssels!</translation>
    </message>
    <message>
        <source>File Creation Error</source>
        <translation>Fehler beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>Error: (%3) creating %1.  Press OK to end this application.</source>
        <translation>Fehler (%3) beim Anlegen von %1.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>File Creation Error!</source>
        <translation>Fehler beim Anlegen der Datei!</translation>
    </message>
    <message>
        <source>Error: (%3) opening created file:%1.  Press OK to end this application.</source>
        <translation>Fehler (%3) beim Öffnen der angelegten Datei:%1.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Fehler beim Dateizugriff</translation>
    </message>
    <message>
        <source>File (%1) could not be opened.  Error: %3.</source>
        <translation>Die Datei (%1) konnte nicht geöffnet werden.  Fehler: %3.</translation>
    </message>
    <message>
        <source>Record Retrieval Error</source>
        <translation>Fehler beim Lesen des Datensatzes</translation>
    </message>
    <message>
        <source>Error: (%3) attempting to access a record from the %1 file.  Returning to previous window.</source>
        <translation>Fehler (%3) beim Zugriff auf einen Datensatz der Datei %1.  Zurück zum vorigen Fenster.</translation>
    </message>
    <message>
        <source>View Open Error</source>
        <translation>Fehler beim Öffnen der Ansicht</translation>
    </message>
    <message>
        <source>Error: (%3) attempting to open the current VIEW. Filter and Range Limits ignored.</source>
        <translation>Fehler (%3) beim Öffnen der aktuellen Ansicht. Filter und Bereichsgrenzen werden ignoriert.</translation>
    </message>
</context>
<context>
    <name>tfx::main</name>
    <message>
        <source>Plan a household&apos;s monthly budget and pay off its debts.</source>
        <translation>Das Monatsbudget eines Haushalts planen und seine Schulden abbezahlen.</translation>
    </message>
    <message>
        <source>The budget document (.tfx) to open.</source>
        <translation>Das zu öffnende Budgetdokument (.tfx).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Open Tallyfox File</source>
        <translation>Tallyfox-Datei öffnen</translation>
    </message>
    <message>
        <source>Tallyfox starts with the budget it would open without it.</source>
        <translation>Tallyfox startet mit dem Budget, das es ohne sie öffnen würde.</translation>
    </message>
</context>
</TS>
