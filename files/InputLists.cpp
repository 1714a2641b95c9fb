#include "files/InputLists.h"

#include "texts/CoreTexts.h"

namespace InputLists {

QStringList SurfaceItems() {
    return CoreTexts::SurfaceValues();
}

QStringList MethodItems() {
    return CoreTexts::MethodValues();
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
