/*
 * Turns an exported JSON level into a level source, new or merged into an existing one. ReadExport
 * picks the importer by format and gives the imported level; Import then writes it whole, or has
 * MergeInto replace the chosen parts of the source at the output path. Playability is judged last
 * and only noted, so an unfinished level is still saved.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "board/authoring/json_importer.h"
#include "board/authoring/level_import_merge.h"
#include "board/authoring/new_json_importer.h"
#include "board/level/level_checker.h"
#include "commands.h"
#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "files.h"

namespace zv::levels {
namespace {

// Empty fields have meanings: no `format` is told from the keys, no `parts` leaves the choice to
// ChosenParts, and no `output` is the standard output.
struct ImportOptions {
  std::string input;
  std::string output;
  std::optional<int> id;
  std::string format;
  std::vector<std::string> parts;
};

/// Tells the formats apart by keys that only the first has. Malformed text is left for an importer to report.
bool IsFirstFormat(std::string_view json) try {
  const Value root = ParseJson(json);
  const Value& holders = root["holderDataList"];
  const auto isNamedInWords = [](const Value& holder) { return holder.Find("holderType") || holder.Find("direction"); };
  // Either `gridSetUp` or a single holder with one of the two keys is enough.
  return root.Find("gridSetUp") || (holders.IsArray() && std::ranges::any_of(holders.AsArray(), isNamedInWords));
} catch (const SerialError&) {
  return false;
}

ZizoVazaLevelData ReadExport(const std::string& file, int id, const std::string& format) {
  const std::string json = RequireFile(file);
  // A given format settles it without looking at the keys: "first" picks the one importer, "grid"
  // the other.
  const bool isFirstFormat = format.empty() ? IsFirstFormat(json) : format == "first";
  // Only the new importer is handed this text; a failure of the other is reported with these
  // words.
  std::string reason = "it cannot be imported";
  const auto level =
      isFirstFormat ? ZizoVazaJsonImporter::Parse(json, id) : ZizoVazaNewJsonImporter::Parse(json, id, reason);
  if (!level) throw std::runtime_error(fmt::format("{}: {}", file, reason));
  return *level;
}

/// By default an export replaces what it has. None has a counter, and one without a path must not wipe the source's.
ImportParts ChosenParts(const std::vector<std::string>& names, const ZizoVazaLevelData& imported) {
  using enum ImportParts;
  // With waypoints this gives four parts; without, three, as the empty ImportParts adds nothing.
  if (names.empty()) return BoxData | ItemData | Position | (imported.pathWaypoints.empty() ? ImportParts{} : Path);

  ImportParts parts{};
  for (const std::string& name : names) parts = parts | ParseEnum<ImportParts>(name).value();
  return parts;
}

// Merging works on ZizoVazaLevelData while a source holds VarUrizlevelData, so the level is
// converted, merged and converted back.
void MergeInto(LevelSource& source, const ZizoVazaLevelData& imported, ImportParts parts) {
  ZizoVazaLevelData asset;
  ZizoVazaLevelDataMapper::WriteInto(asset, source.level);
  ZizoVazaLevelImportMerge::Merge(asset, imported, parts);
  const VarUrizlevelData merged = ZizoVazaLevelDataMapper::ToData(asset);
  // A recorded solution belongs to the level it was made for; an import that changes nothing keeps
  // it.
  if (merged != source.level && !source.solution.empty()) {
    fmt::print(stderr, "note: the level has changed, so its recorded solution is dropped\n");
    source.solution.clear();
  }
  source.level = merged;
}

int Import(const ImportOptions& options) {
  // The order is --id, then the output's name, then the input's: writing level_3.json to
  // level_12.json gives 12.
  const int id = RequireLevelId(options.id ? options.id : LevelIdOf(options.output), options.input);
  const ZizoVazaLevelData imported = ReadExport(options.input, id, options.format);

  LevelSource source{ZizoVazaLevelDataMapper::ToData(imported)};
  // False for an empty path and for a file not yet there, so in both cases the export is taken
  // whole and --parts has no effect.
  if (std::filesystem::is_regular_file(options.output)) {
    source = LevelSource::Load(options.output);
    MergeInto(source, imported, ChosenParts(options.parts, imported));
  }
  WriteOutput(options.output, source.ToText());

  if (const auto reason = ZizoVazaLevelChecker::Sanity(id, source.level))
    fmt::print(stderr, "note: the level is not playable yet: {}\n", *reason);
  return EXIT_SUCCESS;
}

}  // namespace

Action DeclareImport(CLI::App& command) {
  std::vector<std::string> partNames;
  // Listed from the enum itself, so --parts accepts the names that ChosenParts looks up.
  for (const ImportParts part : EnumValues<ImportParts>()) partNames.push_back(NameOf(part));

  const auto options = std::make_shared<ImportOptions>();
  command.add_option("export", options->input, "The exported JSON")->required()->check(CLI::ExistingFile);
  CLI::Option* output = command.add_option("-o,--output", options->output,
                                           "The source to write, or to merge into (default: standard output)");
  command.add_option("--id", options->id, "The level's id (default: the N of a file named level_N)")
      ->check(LevelIdOption());
  command.add_option("--format", options->format, "The export's format (default: told from its keys)")
      ->check(CLI::IsMember({"grid", "first"}));
  command.add_option("--parts", options->parts, "What to replace in an existing source (default: boxes, and any path)")
      ->delimiter(',')
      ->check(CLI::IsMember(partNames))
      ->needs(output);
  return [options] { return Import(*options); };
}

}  // namespace zv::levels
