#pragma once

// A small low-pressure network computed for the pictures: ГРП feeds А, А feeds Б and В, В
// feeds Д. With В's section held to a pipe far too small for its flow, that section and the
// one after it fail; without, every section passes.

#include "network/network.h"
#include "support/network_fixtures.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace gasline::testing {

inline std::vector<network::NetworkSection> smallNetwork(bool tooSmallPipe) {
    std::vector<network::NetworkSection> sections = {
        sectionOf("1", "ГРП", "А", 100, 0),
        sectionOf("2", "А", "Б", 50, 20),
        sectionOf("3", "А", "В", 80, 100),
        sectionOf("4", "В", "Д", 30, 10),
    };
    if (tooSmallPipe) {
        sections[2].size = "57x3.0";
    }
    return sections;
}

inline network::NetworkResult computed(const std::vector<network::NetworkSection>& sections,
                                       const network::NetworkSettings& settings = {}) {
    auto outcome = network::computeNetwork(sections, settings, smallCatalogue());
    EXPECT_TRUE(outcome.ok());
    return std::move(outcome).value();
}

// Whether `image` has a pixel within `reach` of `point` close to `colour`: lines are drawn
// smoothed, so their edge pixels are blends.
inline bool colourNear(const QImage& image, QPointF point, const QColor& colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = point.toPoint() + QPoint(dx, dy);
            if (!image.rect().contains(at)) {
                continue;
            }
            const QColor found = image.pixelColor(at);
            if (std::abs(found.red() - colour.red()) + std::abs(found.green() - colour.green()) +
                    std::abs(found.blue() - colour.blue()) <
                48) {
                return true;
            }
        }
    }
    return false;
}

} // namespace gasline::testing
