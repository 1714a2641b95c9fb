#include "files/InputLists.h"

#include "core/SetupData.h"

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

namespace InputLists {

QStringList SurfaceItems() {
    return {QStringLiteral("зовнішня"), QStringLiteral("внутрішня")};
}

QStringList MethodItems() {
    return {Utf8(kMethodDial), Utf8(kMethodIndicator), Utf8(kMethodRigid)};
}

QStringList DivisionItems(int methodIndex) {
    switch (methodIndex) {
    case 0:
        return {QStringLiteral("0,03"), QStringLiteral("0,05"), QStringLiteral("0,1 - 0,5")};
    case 1:
        return {QStringLiteral("0,01"), QStringLiteral("0,002")};
    default:
        return {};
    }
}

} // namespace InputLists
