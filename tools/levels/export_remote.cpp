// The command that makes and checks the texts to publish under remote keys.

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "board/level/level_remote_config_data.h"
#include "commands.h"
#include "engine/assets/content_path.h"
#include "files.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv::levels {
namespace {

// What the command line fills in for Run. `check` and `sync` name files to decode and exclude each
// other; with both empty, the command exports.
struct Options {
  std::vector<std::string> sources;
  // Zero or less means not given, and is replaced by the highest id among the sources.
  int maxLevel = 0;
  /// Empty for a level chunk.
  std::string record;
  std::string asset = ContentFile("config", DefaultRemoteConfigData::kAssetKey, ".json").string();
  std::string check;
  std::string sync;
  std::string output;
  /// Also prints the text written to `output`.
  bool show = false;
  // Tells an asset named by the user from the default path, which looks the same in `asset`.
  // Writing into the asset depends on it.
  bool assetGiven = false;
};

/// The standard output is kept for the text itself.
void Note(std::string_view line) { fmt::print(stderr, "{}\n", line); }

/// Throws, starting with `failure`, unless `decode` gives something.
auto Decoded(std::string_view failure, auto decode) {
  // There are two ways to fail: an exception, whose message is added after `failure`, and an empty
  // result, which leaves `failure` to stand alone.
  try {
    if (auto result = decode()) return *std::move(result);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", failure, error.what()));
  }
  throw std::runtime_error(std::string(failure));
}

// The file is read inside the decoder, so what RequireFile throws is also reported after
// `failure`. Asking for an optional makes a text that gives no record a failure as well.
template <class T>
T ReadRecordText(const std::string& file, std::string_view failure) {
  return Decoded(failure, [&] { return FromValue<std::optional<T>>(ParseJson(RequireFile(file))); });
}

// Collects the levels in a map, so the chunk lists them by rising id whatever the order of the
// arguments. Unlike LoadSources, it does not compare an id with its file's name, and a repeated id
// is noted, not refused.
LevelRemoteConfigData BuildLevelRemoteConfigData(const Options& options) {
  std::map<int, LevelRecordPtr> levels;
  for (const std::string& path : options.sources) {
    for (const std::filesystem::path& file : SourceFilesAt(path)) {
      const auto level = std::make_shared<const VarUrizlevelData>(LevelSource::Load(file).level);
      RequireInRange(level->id, file.string());
      // An entry already there is left alone, so the first file read with an id wins and later
      // ones only cause a note.
      if (levels.emplace(level->id, level).second) continue;
      Note(fmt::format("Level id {0} bị trùng trong Source Level Configs, chỉ lấy SO đầu tiên.", level->id));
    }
  }

  LevelRemoteConfigData chunk{.maxLevel = options.maxLevel};
  for (const auto& [id, level] : levels) chunk.levelRemoteConfigs.push_back(level);
  // Having no levels is not an error here: the chunk goes on to be serialised, with `maxLevel` as
  // it was given.
  if (levels.empty()) {
    Note("Source Level Configs đang trống, chuỗi export không có level nào.");
  } else if (chunk.maxLevel <= 0) {
    // The map is ordered, so its last key is the highest: ids 3, 12 and 7 give 12. Only the given
    // sources count, so a chunk that is part of a larger set needs --max-level.
    chunk.maxLevel = levels.rbegin()->first;
    Note(fmt::format("Max Level đang 0 → tự điền {0} (id lớn nhất trong list).", chunk.maxLevel));
  }
  return chunk;
}

/// The warning for a text that came out empty, by what it is.
std::string_view EmptyWarning(const Options& options) {
  if (options.record.empty()) return "Level string value is empty!";
  return options.record == "version" ? "Version string value is empty!" : "String value is empty!";
}

// A level chunk is built from sources and encoded as Base64, while a record is taken from the
// asset and written as JSON. The gameplay record is wrapped in RemoteConfigData, the type it is
// read back as by --check and --sync; the version record goes out bare.
std::string TextToExport(const Options& options) {
  if (options.record.empty()) return RemoteConfigHelper::SerializeToBase64(BuildLevelRemoteConfigData(options));
  const auto asset = FromJson<DefaultRemoteConfigData>(RequireFile(options.asset));
  if (options.record == "version") return RemoteConfigHelper::SerializeToJson(asset.versionRemoteConfig);
  return RemoteConfigHelper::SerializeToJson(RemoteConfigData{asset.gameplayRemoteConfig});
}

void Export(const Options& options) {
  const std::string text = TextToExport(options);
  if (text.empty()) throw std::runtime_error(std::string(EmptyWarning(options)));
  // The newline is added after the test for empty text, which it would otherwise defeat.
  WriteOutput(options.output, text + "\n");
  // Without an output file the text has already gone to the standard output, and --show must not
  // print it twice.
  if (options.show && !options.output.empty()) fmt::print("{}\n", text);
}

/// The level text to decode: that of `file`, or when it holds only blanks, the exported text in the output file.
std::string ResolveLevelImportText(const Options& options, const std::string& file) {
  std::string text(Trim(RequireFile(file)));
  if (text.empty() && !options.output.empty()) text = Trim(RequireFile(options.output));
  return text;
}

/// Throws `failure` alone, whatever the reason: a blank text, one that is not Base64, or one that decodes to no pack.
LevelRemoteConfigData DecodeChunk(const std::string& text, std::string_view failure) {
  std::optional<LevelRemoteConfigData> chunk;
  try {
    // Blank text skips the decoder and leaves `chunk` empty, which ends in the same failure as
    // text that cannot be decoded.
    if (!text.empty()) chunk = RemoteConfigHelper::DeserializeFromBase64<std::optional<LevelRemoteConfigData>>(text);
  } catch (const std::exception&) {
    chunk.reset();
  }
  if (!chunk) throw std::runtime_error(std::string(failure));
  return *std::move(chunk);
}

void ValidateLevelStringValue(const Options& options) {
  const LevelRemoteConfigData chunk =
      DecodeChunk(ResolveLevelImportText(options, options.check), "ValidateLevelStringValue Fail");
  // This counts the entries in the chunk, which need not equal its `maxLevel`.
  fmt::print("ValidateLevelStringValue Success ({0} levels)\n", chunk.levelRemoteConfigs.size());
}

/// Only decodes: the levels of a chunk are not written back into sources.
void SyncFromLevelStringValue(const Options& options) {
  DecodeChunk(ResolveLevelImportText(options, options.sync), "Sync Level Fail");
  fmt::print("Sync Level Success\n");
}

// Success means that the text decodes as the record's type. The result is dropped, and nothing is
// compared with the asset.
void ValidateStringValue(const Options& options) {
  constexpr std::string_view kFailure = "ValidateStringValue Fail";
  if (options.record == "version") {
    ReadRecordText<VersionRemoteConfig>(options.check, kFailure);
  } else {
    ReadRecordText<RemoteConfigData>(options.check, kFailure);
  }
  fmt::print("ValidateStringValue Success\n");
}

void SyncFromStringValue(const Options& options) {
  if (options.record.empty()) return SyncFromLevelStringValue(options);
  // An empty record has returned above, so of the values that --record accepts only "version" is
  // refused here.
  if (options.record != "gameplay") throw std::runtime_error("--sync takes the gameplay record or a level chunk");
  // Without this, the write below would go to the default asset, a file the user never named.
  if (!options.assetGiven) throw std::runtime_error("--sync of the gameplay record needs the --asset to write into");
  // Decoded before the asset is touched, so a bad text leaves that file as it was.
  const auto record = ReadRecordText<RemoteConfigData>(options.sync, "Sync Fail");
  // Handled as a plain Value, not as DefaultRemoteConfigData, so that setting one key keeps the
  // asset's others, even those that type does not know.
  Value asset = ParseJson(RequireFile(options.asset));
  asset.Set("gameplayRemoteConfig", ToValue(record.gameplayRemoteConfig));
  WriteOutput(options.asset, WriteJson(asset, JsonLayout::Pretty) + "\n");
  fmt::print("Sync Success\n");
}

// Export is what remains when neither --sync nor --check is given. Within each mode, an empty
// `record` means a level chunk.
int Run(const Options& options) {
  if (!options.sync.empty()) {
    SyncFromStringValue(options);
  } else if (options.check.empty()) {
    Export(options);
  } else if (options.record.empty()) {
    ValidateLevelStringValue(options);
  } else {
    ValidateStringValue(options);
  }
  return EXIT_SUCCESS;
}

}  // namespace

Action DeclareExportRemote(CLI::App& command) {
  // Shared because CLI11 writes into the fields during parsing, after this function has returned,
  // and the action reads them later still.
  const auto options = std::make_shared<Options>();
  CLI::Option* sources =
      command.add_option("sources", options->sources, "Level sources, or folders of them")->check(CLI::ExistingPath);
  command
      .add_option("--max-level", options->maxLevel, "The last level of the whole remote set (default: the highest id)")
      ->check(LevelIdOption());
  // Sources only feed a level chunk, so giving them along with a record is refused rather than
  // ignored.
  CLI::Option* record = command.add_option("--record", options->record, "A record's JSON in place of a level chunk")
                            ->check(CLI::IsMember({"gameplay", "version"}))
                            ->excludes(sources);
  // Only a record is read from the asset, hence the need for --record.
  CLI::Option* asset = command.add_option("--asset", options->asset, "The file of records (default: the game's own)")
                           ->check(CLI::ExistingFile)
                           ->needs(record);
  CLI::Option* check = command.add_option("--check", options->check, "Decode the text in this file, and write nothing")
                           ->check(CLI::ExistingFile)
                           ->excludes(sources);
  command
      .add_option("--sync", options->sync,
                  "Put the gameplay text in this file into the asset, or decode a level chunk's (writing nothing)")
      ->check(CLI::ExistingFile)
      ->excludes(check)
      ->excludes(sources);
  command.add_option("-o,--output", options->output,
                     "The file for the text (default: standard output); with --check or --sync, the text to decode "
                     "when their file is blank");
  command.add_flag("--show", options->show, "Also print the text written to the --output file");
  return [options, asset] {
    // The count is known only after parsing, so it is taken when the action runs.
    options->assetGiven = asset->count() > 0;
    return Run(*options);
  };
}

}  // namespace zv::levels
