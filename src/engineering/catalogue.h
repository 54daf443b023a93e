#pragma once

// Catalogues of real pipes: each row a pipe as it is ordered, outer diameter × wall after a
// standard, with the internal diameter the code's formulas take. The built-in catalogues and
// a design office's own file read into the same type (see batch/catalogue_file.h).

#include "engineering/pipe_kind.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

struct PipeMaterial;

struct CatalogueRow {
    std::string material;        // a name of catalogueMaterials()
    std::string size;            // the label the catalogue names the pipe by
    double outerDiameter = 0;    // mm
    double wall = 0;             // mm
    double internalDiameter = 0; // mm
    std::string standard;
};

// A kind of pipe a catalogue row may be: what it is made of (its roughness and the
// coefficients of the design-diameter formula) and the standard of the built-in rows.
struct CatalogueMaterial {
    std::string_view name;
    PipeKind pipeKind;
    double sdr; // polyethylene: the SDR its walls follow; 0 for steel
    std::string_view standard;
    std::string_view description; // in Russian, for lists
};

// steel (ГОСТ 10704), steel-vgp (ГОСТ 3262), pe-sdr11 and pe-sdr17.6 (ГОСТ Р 50838).
std::span<const CatalogueMaterial> catalogueMaterials();
const CatalogueMaterial* catalogueMaterialNamed(std::string_view name);
// The materials' names, comma-separated, for a message about one that is not among them.
std::string catalogueMaterialNames();
const PipeMaterial& pipeMaterialOf(const CatalogueMaterial& material);

// The rows of one or more catalogues, grouped by material in the order of
// catalogueMaterials() and within a material by internal diameter, smallest first. Plain
// data, cheap to look up: by material (a contiguous run of rows) and by size label.
class Catalogue {
public:
    Catalogue() = default;
    // The rows must name known materials; a size label may appear once per material.
    explicit Catalogue(std::vector<CatalogueRow> rows);

    std::span<const CatalogueRow> rows() const { return rows_; }
    // The rows of a material, smallest internal diameter first; none for an unknown name.
    std::span<const CatalogueRow> rowsOf(std::string_view material) const;
    // The row of a material with this size label, or nothing.
    const CatalogueRow* find(std::string_view material, std::string_view size) const;

private:
    struct Run {
        std::string_view material; // a name of catalogueMaterials()
        std::size_t begin;
        std::size_t end;
    };
    std::vector<CatalogueRow> rows_;
    std::vector<Run> runs_;
};

} // namespace gasline
