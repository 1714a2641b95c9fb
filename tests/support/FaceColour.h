#pragma once

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

// What a field's face shows: the colour of a point inside its frame, clear of the text. A line
// edit's text may cover any point inside its frame (which glyphs a long text's fallback fonts
// draw, and how tall, depends on the machine's fonts), so it is drawn for the look without its
// text: the text is taken out with the field's signals blocked and put back with its cursor and
// selection.
inline QColor FaceColour(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const QSignalBlocker blocker(edit);
        const QString text = edit->text();
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = edit->selectionLength();
        const bool modified = edit->isModified();
        edit->setText(QString());
        const QImage image = edit->grab().toImage();
        edit->setText(text);
        if (selectionStart >= 0) {
            // The cursor stays at the end the selection was made towards.
            if (cursor == selectionStart)
                edit->setSelection(selectionStart + selectionLength, -selectionLength);
            else
                edit->setSelection(selectionStart, selectionLength);
        } else {
            edit->setCursorPosition(cursor);
        }
        edit->setModified(modified);
        return image.pixelColor(image.width() - 5, 3);
    }
    const QImage image = control->grab().toImage();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A list: the corner of its text field, outside the arrow button and the focus frame.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return image.pixelColor(field.topLeft());
    }
    return image.pixelColor(image.width() - 5, 3);
}
