#pragma once

#include "engineering/code_check_lines.h"

#include <QGroupBox>

class QFormLayout;

namespace gasline {

// The figures of the checked section, each a value beside its label and named by it.
class CheckFiguresGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit CheckFiguresGroup(QWidget* parent = nullptr);

    void showFigures(const std::vector<FigureLine>& lines);
    void clearFigures();

private:
    QFormLayout* form_;
};

} // namespace gasline
