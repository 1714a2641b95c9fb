#pragma once

#include "core/LimitsNotation.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Межі за позначенням": one field for the drawing's notation ("40 h11", "Ø25 H7", "40 -0,16")
// and, as it is typed, what it means: the code as read, the kind (вал/отвір), the grade and its IT,
// both deviations and both limits, or why the text is refused. OK is offered only for a notation
// that was read.
class LimitsDialog : public QDialog {
    Q_OBJECT
public:
    explicit LimitsDialog(QWidget* parent = nullptr);

    // The limits the field holds now; empty while it is refused.
    const std::optional<DrawingLimits>& Limits() const { return limits_; }

    QLineEdit* field = nullptr;
    QLabel* codeValue = nullptr; // the code as read, Latin letters ("—" for deviations)
    QLabel* kindValue = nullptr;
    QLabel* gradeValue = nullptr;
    QLabel* deviationsValue = nullptr;
    QLabel* limitsValue = nullptr;
    QLabel* refusal = nullptr; // why the text is refused, in the error colour
    QDialogButtonBox* buttons = nullptr;

private:
    void Update();

    std::optional<DrawingLimits> limits_;
};
