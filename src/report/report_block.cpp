#include "report/report_block.h"

#include "formula/number_text.h"
#include "report/file_replacement.h"
#include "report/replace_text.h"
#include "report/report_sequencer.h"
#include "report/text_list.h"
#include "shared/utf8_path.h"

#include <array>
#include <string_view>
#include <utility>

namespace gasline {

namespace {

constexpr const char* kSaveFailedTitle = "ОШИБКА!";

} // namespace

struct ReportBlock::State : ReportSequencer::Steps {
    State(std::string_view templateText, TimerFactory& timers, Shell& shell, MessageBoxes& boxes,
          const std::filesystem::path& directory)
        : shell(shell), boxes(boxes), file(directory / pathFromUtf8(kFileName)), sequencer(timers, *this) {
        templateList.setText(templateText);
    }

    // An unconnected point answers Break; the index that came with the request stands in.
    std::string valueText(int index) const {
        const DataPoint& point = valuePoints[static_cast<std::size_t>(index)];
        const TData answer = point ? point(TData::integer(index)) : TData::breakValue();
        return answer.isBreak() ? std::to_string(index) : datumToText(answer);
    }

    void collectValue(int index) override { valueList.add(valueText(index)); }

    void addPlaceholder(const std::string& placeholder) override { placeholderList.add(placeholder); }

    void replacePlaceholder(int index) override {
        const std::string& placeholder = placeholderList.line(static_cast<std::size_t>(index));
        const std::string& value = valueList.line(static_cast<std::size_t>(index));
        const std::string text = workingText.text();
        if (!text.empty()) {
            workingText.setText(replaceAll(text, placeholder, value));
        }
        if (progress) {
            progress(TData::integer(index));
        }
    }

    void finish() override {
        outputList.add(workingText.text());
        // A report that could not be written must not be answered by opening an older
        // file of the same name as if it were this one.
        if (const std::error_code error = outputList.save(file)) {
            // Nothing was finished, and the progress shown must not say otherwise.
            if (progress) {
                progress(TData::integer(0));
            }
            boxes.show("Не удалось сохранить отчет в файл «" + utf8FromPath(file) +
                           "»!\nПричина: " + saveFailureReason(error) + ".",
                       kSaveFailedTitle);
            return;
        }
        const bool opened = shell.open(utf8FromPath(file));
        if (saved) {
            saved(utf8FromPath(file), opened);
        }
    }

    Shell& shell;
    MessageBoxes& boxes;
    const std::filesystem::path file;
    std::array<DataPoint, kValuePointCount> valuePoints;
    EventPoint progress;
    SavedHandler saved;

    TextList templateList;
    TextList workingText;
    TextList valueList;
    TextList placeholderList;
    TextList outputList;
    ReportSequencer sequencer;
};

ReportBlock::ReportBlock(std::string templateText, TimerFactory& timers, Shell& shell, MessageBoxes& boxes,
                         std::filesystem::path directory)
    : state_(std::make_unique<State>(templateText, timers, shell, boxes, directory)) {}

ReportBlock::~ReportBlock() = default;

void ReportBlock::start(const TData&) {
    // A print while a generation runs is ignored: a double click or an impatient second
    // click then gives one report instead of two documents opened one after the other,
    // and the running generation is done within moments.
    if (!state_->sequencer.start()) {
        return;
    }
    // The first tick comes from the message loop, after the lists are ready.
    state_->valueList.clear();
    state_->placeholderList.clear();
    state_->workingText.clear();
    state_->outputList.clear();
    for (const std::string& line : state_->templateList.lines()) {
        state_->workingText.add(line);
    }
}

void ReportBlock::connectValue(int index, DataPoint point) {
    state_->valuePoints.at(static_cast<std::size_t>(index)) = std::move(point);
}

void ReportBlock::onProgress(EventPoint handler) {
    state_->progress = std::move(handler);
}

void ReportBlock::onSaved(SavedHandler handler) {
    state_->saved = std::move(handler);
}

bool ReportBlock::isGenerating() const {
    return state_->sequencer.isRunning();
}

} // namespace gasline
