#pragma once

#include "engineering/pipe_materials.h"

#include <QComboBox>
#include <QString>

namespace gasline::testing {

// Chooses a material on the page's material list as a user does: the line that shows its name.
inline void chooseMaterial(QComboBox& list, PipeKind material) {
    const std::string_view name = pipeMaterial(material).name;
    list.setCurrentIndex(list.findText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

} // namespace gasline::testing
