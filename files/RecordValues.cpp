#include "files/RecordValues.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace {

// The record's numbers other than D and N, with their names in JSON.
constexpr std::pair<const char*, double TSetupData::*> kNumbers[] = {
    {"D_nb", &TSetupData::D_nb},     {"D_nm", &TSetupData::D_nm},
    {"D_ser", &TSetupData::D_ser},   {"D_nalag", &TSetupData::D_nalag},
    {"T", &TSetupData::T},           {"S", &TSetupData::S},
    {"S_fakt", &TSetupData::S_fakt}, {"T_nalag", &TSetupData::T_nalag},
    {"t_rozr", &TSetupData::t_rozr}, {"t_teor", &TSetupData::t_teor},
    {"E_vym", &TSetupData::E_vym},   {"E_reg", &TSetupData::E_reg},
    {"E_rozr", &TSetupData::E_rozr}, {"C", &TSetupData::C},
};

constexpr std::pair<const char*, char TSetupData::*> kSigns[] = {
    {"Sign1", &TSetupData::Sign1},
    {"Sign2", &TSetupData::Sign2},
    {"Sign3", &TSetupData::Sign3},
};

QString SignText(char sign) {
    return QString(QChar::fromLatin1(sign ? sign : ' '));
}

char Sign(const QJsonValue& value) {
    const QString text = value.toString();
    return text.isEmpty() || text.at(0) == QLatin1Char(' ') ? 0 : text.at(0).toLatin1();
}

} // namespace

QJsonObject RecordValuesJson(const TSetupData& r, RecordValuesForm form) {
    QJsonObject values;
    for (const auto& [name, member] : kNumbers)
        values.insert(QLatin1String(name), r.*member);
    const bool whole = form == RecordValuesForm::Whole;
    const int parts = whole ? kMaxParts : std::min(r.N, kMaxParts);
    QJsonArray d;
    for (int i = 0; i < parts; ++i)
        d.append(r.D[size_t(i)]);
    values.insert(QStringLiteral("D"), d);
    values.insert(QStringLiteral("N"), r.N);
    if (whole) {
        for (const auto& [name, member] : kSigns)
            values.insert(QLatin1String(name), SignText(r.*member));
    }
    return values;
}

TSetupData RecordValuesFromJson(const QJsonObject& v) {
    TSetupData r;
    for (const auto& [name, member] : kNumbers)
        r.*member = v.value(QLatin1String(name)).toDouble();
    const QJsonArray d = v.value(QStringLiteral("D")).toArray();
    for (int i = 0; i < kMaxParts && i < d.size(); ++i)
        r.D[size_t(i)] = d.at(i).toDouble();
    r.N = v.value(QStringLiteral("N")).toInt(kMinParts);
    for (const auto& [name, member] : kSigns)
        r.*member = Sign(v.value(QLatin1String(name)));
    return r;
}
