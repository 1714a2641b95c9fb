#pragma once

#include <QPointer>
#include <QRect>
#include <QString>

#include <set>
#include <vector>

class QLabel;
class QWidget;

// The texts a label draws, one rectangle per word (a run of characters without blanks) in its
// parent's coordinates: across, from the word's start to its advance; up and down, the ink of its
// characters. Rich text counts by the plain text it shows; a label showing a picture has none.
std::vector<QRect> LabelWordBoxes(const QLabel* label);

// The formulas of a window are rows of labels at designed places ("T = D" "нб" " - D" "нм"), each
// sized to its text. In a language whose subscripts are wider than the designed ones a word would
// run into the next label's: the rows then make room. Each label is sized to its text again; where
// a word of a label runs into a word of a sibling label to its right (words that only meet, a
// letter and its subscript, are fine), that label and every label of the same row from it on move
// right by the overflow and `kFormulaGap` pixels more; where both words are in one label ("D     ="
// with its subscript drawn over the blanks), blanks go between them. The designed places and texts
// come back whenever the rows are laid out again without making room, so the designed language
// keeps its geometry exactly.
class FormulaRows {
public:
    static constexpr int kFormulaGap = 2;

    // Call once the window's labels have their designed places and sizes: the labels the window
    // has then are its formulas', except those `besides` (labels made later, such as notes, are
    // left alone too).
    explicit FormulaRows(QWidget* window, const std::vector<const QLabel*>& besides = {});

    // Undoes the room made before, sizes every label to its text and, when `makeRoom`, makes room
    // again for the present texts. Call after the window's texts changed language.
    void Renew(bool makeRoom);

private:
    struct Moved {
        QPointer<QLabel> label;
        int dx = 0;           // how far it was moved
        int placedX = 0;      // where it was put
        QString designedText; // null when its text was left as it was
        QString writtenText;
    };
    Moved& Record(QLabel* label);
    void MakeRoom(QWidget* parent);

    QWidget* window_;
    std::set<const QLabel*> designed_; // the labels the window was built with
    std::vector<Moved> moved_;
};
