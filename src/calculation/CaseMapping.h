#pragma once
// One mapping between a case file, the calculation window's grid and a calculation.
//
//   CaseFileReading --LoadSteps--------> the settings a fresh window makes to open it, in order
//   CaseFileReading --GridStateFromCase-> the grid those settings leave
//   GridState       --SnapshotFromGrid--> CaseSnapshot, what "Calcular" runs on
//   GridState       --CaseFromGrid------> CaseFile, what QuraSave writes
//
// The grid's model (GridModel.h) holds a GridState and takes each setting as the user's
// choice, with every change handling it runs (the flow-unit rule, the pressure units moving
// together, the mass/density choice, the material factor). The case window opens a case by
// handing the steps to its model; GridStateFromCase hands them to a model of its own, so the
// datasheet tool calculates the case a freshly opened window holds.

#include "calculation/ArquivoCalculo.h"
#include "calculation/GridModel.h"
#include "calculation/SizingCalculation.h"
#include "calculation/modCalculo.h"

#include <optional>
#include <vector>

namespace calculation {

// The settings that open a case read from a file, in the order a window makes them: the
// header items in file order, only those read when the header is damaged (and then nothing
// more); then per field record its text and its unit; last the mass/density choice the file
// tells (MassDensityChoice). A position may be one the list lacks: a list ignores it.
std::vector<LoadStep> LoadSteps(const CaseFileReading &reading);

// The grid of a freshly loaded window after the steps of LoadSteps: what the window's own
// loading leaves, then each setting with the change handling it runs. The material's name
// (another material than steel) is left unanswered, which changes nothing the state holds.
GridState GridStateFromCase(const CaseFileReading &reading);

// The calculation's snapshot of the grid. The drawing choice (chkDesenho) and the caption
// are the window's; they stay unset.
CaseSnapshot SnapshotFromGrid(const GridState &grid);

// The case to save: the selectors and the header, and one record per applicable row in
// ascending field number (its text, and its unit position or 0 without a unit list).
CaseFile CaseFromGrid(const GridState &grid);

// The mass/density choice a case was saved with (0 specific mass, 1 relative density). The
// file keeps no such item, but the unit index of the density fields 17 to 19 tells it, the
// last of them read winning; nullopt when the file has none of them.
std::optional<int> MassDensityChoice(const CaseFile &file);

} // namespace calculation
