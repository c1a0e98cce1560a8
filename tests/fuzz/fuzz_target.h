#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/values/bytes.h"

/// What a fuzzer is made of. Each NAME_fuzzer.cpp defines `Seeds` and `Feed`.
namespace zv::fuzz {

/// Sound inputs to start from. Called once, before any `Feed`.
std::vector<Bytes> Seeds();
/// Hands one input to the code under test. An exception that gets out is a finding.
void Feed(ByteView input);

/// A file of the source tree.
std::filesystem::path SourceFile(std::string_view relativePath);
/// Reports a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

/// For a fuzzer with several readers, whose inputs start with a byte that chooses one.
Bytes ForReader(size_t reader, ByteView payload);

}  // namespace zv::fuzz
