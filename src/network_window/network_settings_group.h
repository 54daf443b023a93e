#pragma once

#include "network/network.h"

#include <QGroupBox>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace gasline {
class CatalogueList;
} // namespace gasline

namespace gasline::network {

// The settings a network is computed with: pressure class, gas, allowable loss, source
// pressure, path-flow factor, the service inlets' own budget, the defaults of sections that
// give none, the state of the steel pipes, and the catalogue.
class NetworkSettingsGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit NetworkSettingsGroup(QWidget* parent = nullptr);

    // A field whose text is not a complete number gives NaN (or, for an optional one, nothing),
    // so that the calculation names it instead of computing on a number no longer shown.
    NetworkSettings settings() const;
    // The caption of the first field whose text is not a number (an optional field may be
    // empty), or nothing when every field holds one: such settings cannot be saved.
    std::optional<QString> fieldWithoutNumber() const;
    // Shows `settings` without counting as an edit.
    void setSettings(const NetworkSettings& settings);

    // The catalogue list: the built-in catalogue, or the project's own under its file name
    // (empty: the project has none).
    void setOwnCatalogue(const QString& fileName, bool chosen);
    bool ownCatalogueChosen() const;

signals:
    // The engineer changed a setting.
    void changed();
    // The engineer chose to read a catalogue file.
    void ownCatalogueWanted();

private:
    void pressureClassShown();

    QComboBox* pressureClass_;
    QLineEdit* density_;
    QLineEdit* viscosity_;
    QLineEdit* allowableLoss_;
    QLabel* allowableLossUnit_;
    QLineEdit* sourcePressure_;
    QLineEdit* pathFactor_;
    QLineEdit* serviceAllowableLoss_;
    QComboBox* material_;
    QLineEdit* allowance_;
    QComboBox* steelCondition_;
    CatalogueList* catalogue_;
    QCheckBox* simultaneityOnDistribution_;
    QLineEdit* suppliedResidents_;
};

} // namespace gasline::network
