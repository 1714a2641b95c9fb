#pragma once

#include "core/Variants.h"

#include <QDialog>

#include <array>
#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Варіанти завдань": a class's exercise variants written into a folder, the same files as
// `kelvorn --variants` writes for the same options (documents/VariantSet.h).
class VariantsDialog : public QDialog {
    Q_OBJECT
public:
    explicit VariantsDialog(QWidget* parent = nullptr);

    // The options the fields hold, or nullopt with the reason in `error`.
    std::optional<variants::Options> Options(QString* error) const;
    // Writes the files; false with the reason in `error`.
    bool Write(QString* error);

    QSpinBox* count = nullptr;
    QLineEdit* seed = nullptr;
    QLineEdit* codes = nullptr; // empty for the common fits from 10 to 120 mm
    QSpinBox* minParts = nullptr;
    QSpinBox* maxParts = nullptr;
    std::array<QSpinBox*, variants::kFailingKinds> mix{};
    QLineEdit* folder = nullptr;
    QPushButton* browse = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void Make();
};
