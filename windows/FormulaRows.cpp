#include "windows/FormulaRows.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <set>

namespace {

struct Word {
    QRect box;    // in the parent's coordinates
    qsizetype at; // where the word starts in the label's text; -1 in rich text
};

bool IsRich(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

std::vector<Word> Words(const QLabel* label) {
    std::vector<Word> words;
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->wordWrap())
        return words;
    const bool rich = IsRich(label);
    QString text = label->text();
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int lineHeight = metrics.height();
    const int blockHeight = lineHeight * int(lines.size());
    const Qt::Alignment align = label->alignment();
    int top = room.top() + (room.height() - blockHeight) / 2;
    if (align & Qt::AlignTop)
        top = room.top();
    else if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - blockHeight;
    qsizetype lineStart = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        const int baseline = top + int(l) * lineHeight + metrics.ascent();
        const int width = metrics.horizontalAdvance(line);
        int left = room.left();
        if (align & Qt::AlignRight)
            left = room.right() + 1 - width;
        else if (align & Qt::AlignHCenter)
            left = room.left() + (room.width() - width) / 2;
        for (qsizetype i = 0; i < line.size();) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < line.size() && !line[end].isSpace())
                ++end;
            const QString word = line.mid(i, end - i);
            const QRect ink = metrics.tightBoundingRect(word);
            const QRect box(left + metrics.horizontalAdvance(line.left(i)), baseline + ink.top(),
                            metrics.horizontalAdvance(word), ink.height());
            words.push_back({box.translated(label->pos()), rich ? -1 : lineStart + i});
            i = end;
        }
        lineStart += line.size() + 1;
    }
    return words;
}

bool SameHeight(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

std::vector<QRect> LabelWordBoxes(const QLabel* label) {
    std::vector<QRect> boxes;
    for (const Word& word : Words(label))
        boxes.push_back(word.box);
    return boxes;
}

FormulaRows::FormulaRows(QWidget* window, const std::vector<const QLabel*>& besides)
    : window_(window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (std::find(besides.begin(), besides.end(), label) == besides.end())
            designed_.insert(label);
    }
}

void FormulaRows::Renew(bool makeRoom) {
    // Back to the designed places and texts, unless something else has placed or written the label
    // since.
    for (const Moved& moved : moved_) {
        if (!moved.label)
            continue;
        if (moved.dx != 0 && moved.label->x() == moved.placedX)
            moved.label->move(moved.label->x() - moved.dx, moved.label->y());
        if (!moved.designedText.isNull() && moved.label->text() == moved.writtenText)
            moved.label->setText(moved.designedText);
    }
    moved_.clear();
    std::set<QWidget*> parents;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (designed_.count(label)) {
            label->adjustSize();
            parents.insert(label->parentWidget());
        }
    }
    if (!makeRoom)
        return;
    for (QWidget* parent : parents)
        MakeRoom(parent);
}

FormulaRows::Moved& FormulaRows::Record(QLabel* label) {
    for (Moved& moved : moved_) {
        if (moved.label == label)
            return moved;
    }
    moved_.push_back({label, 0, label->x(), QString(), QString()});
    return moved_.back();
}

void FormulaRows::MakeRoom(QWidget* parent) {
    QList<QLabel*> labels;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (designed_.count(label))
            labels << label;
    }
    // Each step clears one collision; a row of n labels needs at most a few per label.
    for (int step = 0; step < 64 * labels.size(); ++step) {
        struct Collision {
            QLabel* left;
            QLabel* right;
            Word word;
            int overflow;
        };
        std::optional<Collision> found;
        for (QLabel* a : labels) {
            for (QLabel* b : labels) {
                if (a == b)
                    continue;
                for (const Word& wa : Words(a)) {
                    for (const Word& wb : Words(b)) {
                        if (wb.box.left() < wa.box.left() || !SameHeight(wa.box, wb.box))
                            continue;
                        const int overflow = wa.box.right() + 1 - wb.box.left();
                        if (overflow > 0 && (!found || wb.box.left() < found->word.box.left()))
                            found = Collision{a, b, wb, overflow};
                    }
                }
            }
        }
        if (!found)
            return;
        const int dx = found->overflow + kFormulaGap;
        QLabel* right = found->right;
        if (right->x() < found->left->x()) {
            // The word is in a label that begins before the one running into it: a blank more
            // before the word.
            if (found->word.at < 0)
                return;
            Moved& moved = Record(right);
            if (moved.designedText.isNull())
                moved.designedText = right->text();
            const QFontMetrics metrics(right->font());
            const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
            QString text = right->text();
            text.insert(found->word.at, QString((dx + blank - 1) / blank, QLatin1Char(' ')));
            right->setText(text);
            right->adjustSize();
            moved.writtenText = text;
            continue;
        }
        // The label and the rest of its row move right.
        const QRect row = found->left->geometry().united(right->geometry());
        for (QLabel* label : labels) {
            if (label == found->left || label->x() < right->x() ||
                !SameHeight(label->geometry(), row))
                continue;
            Moved& moved = Record(label);
            label->move(label->x() + dx, label->y());
            moved.dx += dx;
            moved.placedX = label->x();
        }
    }
}
