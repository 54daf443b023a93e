#pragma once

#include "network/network.h"

#include <QWidget>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace gasline::network {

// What a calculation says beside the table: the summary line, the ends with their loss (or
// pressure) and margin (and, low pressure, those of the service inlets on their way), the faults of the
// input, and whether the results are out of date.
class NetworkResultsPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString kOutOfDate = QStringLiteral("Результаты устарели — нажмите «Рассчитать»");

    explicit NetworkResultsPanel(QWidget* parent = nullptr);

    void showResult(std::span<const NetworkSection> sections, const NetworkResult& result,
                    const NetworkSettings& settings);
    // Faults of the input; those of a section name its row of the table.
    void showErrors(const std::vector<Fault>& errors);
    // Faults of a file read (their lines are the file's), said as they are.
    void showFileErrors(const std::vector<std::string>& faults);
    // The input changed since the results shown: they go, and the panel says so.
    void markOutOfDate();
    // A new table: nothing computed yet, nothing out of date.
    void clear();

signals:
    // The engineer picked a fault of a section's row.
    void rowChosen(int row);

private:
    void clearShown();

    QLabel* outOfDate_;
    QLineEdit* summary_;
    QTableWidget* ends_;
    QListWidget* errors_;
};

} // namespace gasline::network
