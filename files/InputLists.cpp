#include "files/InputLists.h"

namespace InputLists {

QStringList SurfaceItems() {
    return {QStringLiteral("зовнішня"), QStringLiteral("внутрішня")};
}

QStringList MethodItems() {
    return {QStringLiteral("за лімбом"), QStringLiteral("за індикаторним упором"),
            QStringLiteral("за жорстким упором")};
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
