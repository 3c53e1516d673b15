// The household's plan settings to and from the JSON text kept in the document.
#include "plan/PlanSettingsFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tfx {

namespace {

// Amounts are kept in cents; anything beyond a balance's 15 digits is not one of ours.
constexpr double kMaxCents = 1e15;

QJsonObject monthObject(YearMonth month)
{
    return {{QStringLiteral("year"), month.year}, {QStringLiteral("month"), month.month}};
}

std::optional<YearMonth> monthFrom(const QJsonValue &value)
{
    // A value that is no object turns into an empty one, so year and month read 0 and fail the
    // range test. That is how the null written for an unset payOffBy comes back as no month.
    const QJsonObject o = value.toObject();
    const int year = o.value(QStringLiteral("year")).toInt(0);
    const int month = o.value(QStringLiteral("month")).toInt(0);
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    return YearMonth {year, month};
}

std::optional<Money> centsFrom(const QJsonValue &value)
{
    const double cents = value.toDouble(-1);
    // The range is tested before the cast, because converting a double that does not fit the
    // integer is undefined. The last test turns down fractions: 1250.5 is cut to 1250 and differs,
    // while 125000 passes as 1,250.00.
    if (!value.isDouble() || cents < 0 || cents > kMaxCents || cents != double(std::int64_t(cents)))
        return std::nullopt;
    return Money::fromCents(std::int64_t(cents));
}

} // namespace

QByteArray planSettingsBytes(const PlanSettings &settings)
{
    QJsonArray required;
    QJsonArray paidBy;
    for (std::size_t i = 0; i < 10; ++i) {
        // JSON numbers are doubles, which hold whole cents exactly up to 2^53, well above the
        // kMaxCents the reader accepts.
        required.append(double(settings.required[i].cents()));
        paidBy.append(settings.paidBy[i]);
    }
    QJsonArray myOrder;
    for (int line : settings.myOrder)
        myOrder.append(line);
    QJsonArray oneOffs;
    for (const PlanOneOffAmount &o : settings.oneOffs) {
        QJsonObject entry = monthObject(o.month);
        entry.insert(QStringLiteral("cents"), double(o.amount.cents()));
        oneOffs.append(entry);
    }
    // The keys are shared with planSettingsFromBytes: one renamed here alone would be read back as
    // missing and fall to its default.
    const QJsonObject root {
        {QStringLiteral("required"), required},
        {QStringLiteral("paidBy"), paidBy},
        {QStringLiteral("order"), planOrderKey(settings.order)},
        {QStringLiteral("myOrder"), myOrder},
        {QStringLiteral("oneOffs"), oneOffs},
        {QStringLiteral("payOffBy"),
            settings.payOffBy ? QJsonValue(monthObject(*settings.payOffBy)) : QJsonValue()},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

PlanSettings planSettingsFromBytes(const QByteArray &bytes)
{
    PlanSettings settings;
    // Text that does not parse gives an empty object, so the reads below find nothing and the
    // settings keep their defaults.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonArray required = root.value(QStringLiteral("required")).toArray();
    const QJsonArray paidBy = root.value(QStringLiteral("paidBy")).toArray();
    for (qsizetype i = 0; i < 10; ++i) {
        if (i < required.size())
            settings.required[std::size_t(i)] = centsFrom(required[i]).value_or(Money());
        const int expense = i < paidBy.size() ? paidBy[i].toInt(0) : 0;
        // Going through setPaidBy keeps a label on one debt even when the text repeats it: 7, 0, 7
        // ends as 0, 0, 7.
        if (expense >= 1 && expense <= 30)
            setPaidBy(settings, int(i) + 1, expense);
    }
    settings.order
        = planOrderFromKey(root.value(QStringLiteral("order")).toString()).value_or(PlanOrder::HighestRate);
    const QJsonArray myOrder = root.value(QStringLiteral("myOrder")).toArray();
    for (const auto &line : myOrder) {
        const int n = line.toInt(0);
        // The first mention of a debt line counts and repeats are dropped: 3, 3, 12, 1 is read as
        // 3, 1.
        if (n >= 1 && n <= 10
            && std::find(settings.myOrder.begin(), settings.myOrder.end(), n) == settings.myOrder.end())
            settings.myOrder.push_back(n);
    }
    const QJsonArray oneOffs = root.value(QStringLiteral("oneOffs")).toArray();
    for (const auto &entry : oneOffs) {
        const std::optional<YearMonth> month = monthFrom(entry);
        const std::optional<Money> amount = centsFrom(entry.toObject().value(QStringLiteral("cents")));
        // One bad entry is dropped alone; the entries around it are still read.
        if (month && amount && *amount > Money())
            settings.oneOffs.push_back({*month, *amount});
    }
    settings.payOffBy = monthFrom(root.value(QStringLiteral("payOffBy")));
    return settings;
}

} // namespace tfx
