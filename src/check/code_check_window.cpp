#include "check/code_check_window.h"

#include "check/check_figures_group.h"
#include "check/check_settings_group.h"
#include "check/check_size_table.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

namespace gasline {

namespace {

const QString kNoSection = QStringLiteral("Нет участка для проверки: выполните расчет на странице "
                                          "«Гидравлический расчет» или «Расчет скорости газа»");

QLabel* namedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CodeCheckWindow::CodeCheckWindow(Services& services, std::filesystem::path noteDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services),
      noteWriter_(services.shell, services.boxes, std::move(noteDirectory)) {
    setWindowTitle(kTitle);
    // Wide enough for the eleven columns of the table of sizes.
    resize(1180, 800);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);

    const QString sectionCaption = QStringLiteral("Проверяемый участок");
    auto* sectionRow = new QHBoxLayout;
    sectionRow->addWidget(new QLabel(sectionCaption + QStringLiteral(":"), content));
    section_ = namedLabel(sectionCaption, content);
    sectionRow->addWidget(section_, 1);
    column->addLayout(sectionRow);

    auto* top = new QHBoxLayout;
    settings_ = new CheckSettingsGroup(content);
    top->addWidget(settings_, 0, Qt::AlignTop);
    figures_ = new CheckFiguresGroup(content);
    top->addWidget(figures_, 1);
    column->addLayout(top);

    velocityNote_ = new QLabel(
        QStringLiteral("Предел скорости относится к надземным и внутренним газопроводам."), content);
    velocityNote_->setAccessibleName(velocityNote_->text());
    column->addWidget(velocityNote_);

    const QString sizesCaption = QStringLiteral("Таблица размеров");
    column->addWidget(new QLabel(sizesCaption, content));
    sizes_ = new CheckSizeTable(content);
    sizes_->setMinimumHeight(260);
    column->addWidget(sizes_);

    auto* differencesGroup = new QGroupBox(QStringLiteral("Отличия от метода страницы"), content);
    differencesGroup->setAccessibleName(differencesGroup->title());
    auto* differencesLayout = new QVBoxLayout(differencesGroup);
    differences_ = namedLabel(differencesGroup->title(), differencesGroup);
    differencesLayout->addWidget(differences_);
    column->addWidget(differencesGroup);

    noteButton_ = new QPushButton(QStringLiteral("Расчетная записка"), content);
    noteButton_->setAccessibleName(noteButton_->text());
    column->addWidget(noteButton_, 0, Qt::AlignLeft);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(settings_, &CheckSettingsGroup::changed, this, &CodeCheckWindow::recompute);
    connect(noteButton_, &QPushButton::clicked, this, &CodeCheckWindow::writeNote);
    showUnchecked(kNoSection.toStdString());
}

CodeCheckWindow::~CodeCheckWindow() = default;

void CodeCheckWindow::checkSection(const CodeCheckInput& input) {
    input_ = input;
    settings_->startSection(input.material);
    recompute();
}

void CodeCheckWindow::showFailure(const std::string& reason) {
    input_.reset();
    showUnchecked("Расчет на странице не выполнен: " + reason);
}

void CodeCheckWindow::recompute() {
    // Writing the derived diameter back into its field changes the settings once more.
    if (updating_ || !input_) {
        return;
    }
    updating_ = true;
    result_ = gasline::checkSection(*input_, settings_->settings());
    if (result_.error.empty()) {
        settings_->showDerivedDiameter(result_.section.diameter);
        section_->setText(QString::fromStdString(sectionLine(*input_)));
        figures_->showFigures(figureLines(result_));
        sizes_->showSizes(result_);
        QString lines;
        for (const std::string& line : result_.differences) {
            lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("• ") +
                     QString::fromStdString(line);
        }
        differences_->setText(lines);
        noteButton_->setEnabled(true);
    } else {
        showUnchecked("Проверка невозможна: " + result_.error);
    }
    updating_ = false;
}

void CodeCheckWindow::showUnchecked(const std::string& line) {
    const bool wasUpdating = std::exchange(updating_, true);
    settings_->showDerivedDiameter(std::nullopt);
    updating_ = wasUpdating;
    result_ = CodeCheckResult{};
    result_.error = line;
    section_->setText(QString::fromStdString(line));
    figures_->clearFigures();
    sizes_->clearSizes();
    differences_->clear();
    noteButton_->setEnabled(false);
}

void CodeCheckWindow::writeNote() {
    if (!input_ || !result_.error.empty()) {
        return;
    }
    noteWriter_.write(
        {*input_, settings_->settings(), result_, settings_->performer(), services_.clock.now()});
}

} // namespace gasline
