#pragma once

// Catalogue tables: a design office's own file and the built-in catalogues, read as the tool
// reads its tables of sections (encodings, separators, decimal marks, quoted cells), and the
// catalogue written back as CSV.

#include "engineering/catalogue.h"
#include "shared/fault.h"

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace gasline::tables {

// The catalogue in `in`: a header naming the columns material, size, outer_diameter, wall
// and optionally internal_diameter (empty: outer diameter less two walls) and standard, in
// any order. Every bad row is a fault of its line.
Checked<Catalogue> readCatalogue(std::istream& in);

// The same from a file: one fault that names the file, holding those of its lines.
Checked<Catalogue> readCatalogueFile(const std::string& utf8Path);

// The catalogues built into the program (resources/catalogues).
const Catalogue& builtInCatalogue();

// The rows as CSV: material,size,outer_diameter,wall,internal_diameter,standard, a point as
// the decimal mark, diameters and walls to 0.1 mm.
void writeCatalogue(std::ostream& out, std::span<const CatalogueRow> rows);

} // namespace gasline::tables
