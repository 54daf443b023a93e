// Writes "Отчет.doc" from the report template with the values the velocity page reports
// after a Calculate with its start inputs, without the GUI, so that the report can be
// checked in a real word processor.
//
// usage: gasline-report TEMPLATE_RESOURCE [DIRECTORY]
// TEMPLATE_RESOURCE is the template as the program carries it (the encoded "STR1").
#include "report/report_block.h"
#include "shared/cp1251.h"
#include "shared/guarded_main.h"
#include "shared/manual_timers.h"
#include "shared/utf8_path.h"
#include "support/portable_io.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace gasline;

class PrintingShell : public Shell {
public:
    bool open(const std::string& target) override {
        std::cout << "written: " << target << '\n';
        return true;
    }
};

class StderrBoxes : public MessageBoxes {
public:
    void show(const std::string& text, const std::string& title) override {
        std::cerr << title << ' ' << text << '\n';
        shown = true;
    }
    bool shown = false;
};

int run(int argc, char** argv) {
    tools::useLfLineEnds();
    const std::vector<std::string> args = tools::utf8Arguments(argc, argv);
    if (args.size() < 2 || args.size() > 3) {
        std::cerr << "usage: gasline-report TEMPLATE_RESOURCE [DIRECTORY]\n";
        return 2;
    }
    std::ifstream in(pathFromUtf8(args[1]), std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << args[1] << '\n';
        return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty() && bytes.back() == '\0') {
        bytes.pop_back();
    }

    ManualTimerFactory timers;
    PrintingShell shell;
    StderrBoxes boxes;
    ReportBlock block(cp1251::toUtf8(bytes), timers, shell, boxes,
                      args.size() == 3 ? pathFromUtf8(args[2]) : std::filesystem::path());

    const LocalDateTime date{2026, 3, 5, 4, 12, 0, 0};
    const std::pair<int, TData> values[] = {
        {0, TData::string("1144")},  {3, TData::string("Сеть низкого давления")},
        {4, TData::string("180")},   {5, TData::real(43.4807)},
        {6, TData::string("41")},    {7, TData::string("250")},
        {8, TData::string("Сталь")}, {9, TData::string("Velumar")},
        {10, TData::string("6.47")}, {11, TData::string(formatDate("D.M.Y", date))},
    };
    for (const auto& [index, value] : values) {
        block.connectValue(index, [value = value](const TData&) { return value; });
    }
    block.start();
    timers.runAll();
    return boxes.shown ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    return gasline::guardedMain("gasline-report", 1, [&] { return run(argc, argv); });
}
