#pragma once

#include <QComboBox>

// A choice made by the user in a drop-down list: the list shows the item and reports it as chosen.
inline void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
