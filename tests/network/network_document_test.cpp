// The network document apart from any window: what opening, editing and saving do to its
// project, file and modified mark, and which catalogue it computes with.
#include "network_files/network_document.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace gasline::network {
namespace {

// A catalogue of one polyethylene pipe whose size no built-in catalogue has.
const OwnCatalogue kOwnCatalogue{"свой.csv", "material,size,outer_diameter,wall\npe-sdr11,63-свой,63,5.8\n"};

Project oneSection() {
    Project project;
    NetworkSection section;
    section.id = "1";
    section.from = "ГРП";
    section.to = "Дом";
    section.length = 100;
    section.load = 10;
    section.material = "pe-sdr11";
    project.sections = {section};
    project.nodes = nodesOf(project.sections);
    return project;
}

class NetworkDocumentFile : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(file_); }

    std::string file() const { return file_.string(); }

    std::filesystem::path file_ = std::filesystem::temp_directory_path() / "gasline-document-test.gasline";
};

TEST_F(NetworkDocumentFile, OpensASavedProjectUnmodifiedAndKeepsItsOwnWhenAFileCannotBeRead) {
    Project saved = oneSection();
    saved.catalogue = kOwnCatalogue;
    ASSERT_TRUE(saveProjectFile(file(), saved).ok());

    NetworkDocument document;
    ASSERT_TRUE(document.open(file()).ok());
    EXPECT_EQ(document.path(), file());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(sameProject(document.project(), saved));
    ASSERT_TRUE(document.ownCatalogue().has_value());

    const std::string missing = file() + ".missing";
    const Checked<Done> refused = document.open(missing);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(faultText(refused.faults()), missing + ": не удалось открыть проект");
    EXPECT_EQ(document.path(), file());
    EXPECT_TRUE(sameProject(document.project(), saved));
}

TEST_F(NetworkDocumentFile, TheModifiedMarkFollowsEditsUndoneAndSaves) {
    NetworkDocument document;
    document.reset(oneSection());
    EXPECT_FALSE(document.isModified());
    // What a view does to show the project is no edit.
    document.adoptShownSettings(document.project().settings);
    document.numberSectionsInOrder();
    EXPECT_FALSE(document.isModified());

    document.setSections({});
    EXPECT_TRUE(document.isModified());
    document.setSectionsAsSaved(true);
    EXPECT_FALSE(document.isModified());

    NetworkSettings settings = document.project().settings;
    settings.density = 0.68;
    document.setSettings(settings);
    document.setSectionsAsSaved(true); // the sections alone do not clear a changed setting
    EXPECT_TRUE(document.isModified());

    ASSERT_TRUE(document.saveAs(file()).ok());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.path(), file());
    NetworkDocument reopened;
    ASSERT_TRUE(reopened.open(file()).ok());
    EXPECT_EQ(reopened.project().settings.density, 0.68);
}

TEST_F(NetworkDocumentFile, ASaveWithAFigureThatIsNotANumberIsRefusedAndChangesNothing) {
    NetworkDocument document;
    document.reset(oneSection());
    NetworkSettings settings = document.project().settings;
    settings.viscosity = NAN;
    document.setSettings(settings);
    const Checked<Done> saved = document.saveAs(file());
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(faultText(saved.faults()), file() + ": проект не сохранен: параметр viscosity не число");
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(document.path().empty());
    EXPECT_TRUE(document.isModified());
}

TEST(NetworkDocument, ComputesWithTheCatalogueInUseAndLosesTheResultOnAnEdit) {
    NetworkDocument document;
    document.reset(oneSection());
    const auto chosenSize = [&document] {
        EXPECT_TRUE(document.calculate().ok());
        const SectionResult& section = document.result().value().sections.at(0);
        return section.pipe != nullptr ? section.pipe->size : std::string("(нет)");
    };
    EXPECT_NE(chosenSize(), "63-свой");
    EXPECT_EQ(document.catalogueName("built-in"), "built-in");

    document.setOwnCatalogue(kOwnCatalogue);
    EXPECT_FALSE(document.result().has_value());
    EXPECT_EQ(chosenSize(), "63-свой");
    EXPECT_EQ(document.catalogueName("built-in"), "свой.csv");

    // The own catalogue stays known while the built-in one is in use.
    document.useOwnCatalogue(false);
    EXPECT_NE(chosenSize(), "63-свой");
    EXPECT_TRUE(document.ownCatalogue().has_value());
    document.useOwnCatalogue(true);
    EXPECT_EQ(chosenSize(), "63-свой");
}

TEST(NetworkDocument, ABrokenOwnCatalogueIsOneFaultNamingItNotASectionsLine) {
    Project project = oneSection();
    project.catalogue = OwnCatalogue{"плохой.csv", "material,size,outer_diameter,wall\nsteel,57x3,57,30\n"};
    NetworkDocument document;
    document.reset(std::move(project));
    const Checked<Done> computed = document.calculate();
    ASSERT_EQ(computed.faults().size(), 1U);
    EXPECT_EQ(computed.faults()[0].line, 0U);
    EXPECT_EQ(computed.faults()[0].text().rfind("каталог проекта «плохой.csv»: строка 2: стенка", 0), 0U)
        << computed.faults()[0].text();
    EXPECT_FALSE(document.result().has_value());
}

} // namespace
} // namespace gasline::network
