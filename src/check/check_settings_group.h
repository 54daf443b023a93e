#pragma once

#include "engineering/check_sizes.h"
#include "engineering/code_check.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace gasline {

class CatalogueList;
class NumericEdit;

// What the engineer may change in the check: the internal diameter (derived from the
// page's size until typed), SDR, the sizes weighed (the page's series, a built-in catalogue
// or the design office's own file), viscosity, roughness, allowance, and who performs it.
class CheckSettingsGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit CheckSettingsGroup(QWidget* parent = nullptr);

    // A field whose text is not a complete number gives NaN, so the check names it
    // instead of computing on a number the field no longer shows.
    CodeCheckSettings settings() const;
    std::string performer() const;
    void setPerformer(const std::string& performer);

    // A new section: its diameter is derived again, and a new material takes its roughness.
    void startSection(std::optional<PipeKind> material);
    // Shows the diameter the check derived (none when it could not), unless the engineer
    // has typed one.
    void showDerivedDiameter(std::optional<double> diameter);
    // Weighs the sizes of a catalogue file read by the window (`rows` as the file lists them),
    // under a line named after the file.
    void useOwnCatalogue(const QString& fileName, CheckSizes sizes, std::vector<CatalogueRow> rows);

signals:
    void changed();
    // The engineer chose to read a catalogue file.
    void ownCatalogueWanted();
    void performerEdited(const QString& performer);

private:
    NumericEdit* diameter_;
    QComboBox* sdr_;
    CatalogueList* sizes_;
    NumericEdit* viscosity_;
    QComboBox* roughness_;
    NumericEdit* allowance_;
    QLineEdit* performer_;
    CheckSizes ownSizes_;
    std::vector<CatalogueRow> ownRows_;
    bool diameterTyped_ = false;
    std::optional<PipeKind> material_;
};

} // namespace gasline
