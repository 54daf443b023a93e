#include "engineering/catalogue.h"
#include "engineering/pipe_materials.h"

#include <gtest/gtest.h>
#include <optional>

namespace gasline {
namespace {

// A kind names exactly one row, and the page's list shows the rows in their order: a section
// read from the list, a table or a catalogue reaches the same row by its kind.
TEST(PipeMaterials, EveryRowIsReachedByItsKindAndByItsLineOfThePageList) {
    const auto materials = pipeMaterials();
    for (int line = 0; line < static_cast<int>(materials.size()); ++line) {
        const PipeMaterial& row = materials[static_cast<std::size_t>(line)];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&pipeMaterial(row.kind), &row);
        EXPECT_EQ(pipeKindOnLine(line), row.kind);
        EXPECT_EQ(lineOf(row.kind), line);
    }
    for (const int line : {-1, static_cast<int>(materials.size())}) {
        EXPECT_EQ(pipeKindOnLine(line), std::nullopt) << line;
    }
    EXPECT_EQ(lineOf(std::nullopt), -1);
}

// A catalogue material names its pipe material by kind: the polyethylene ones, whose pipes
// follow an SDR, and the steel ones, which have none.
TEST(PipeMaterials, EachCatalogueMaterialIsOfItsPipeMaterial) {
    for (const CatalogueMaterial& material : catalogueMaterials()) {
        SCOPED_TRACE(material.name);
        EXPECT_EQ(pipeMaterialOf(material).sizeIsOuterDiameter, material.sdr > 0);
    }
}

} // namespace
} // namespace gasline
