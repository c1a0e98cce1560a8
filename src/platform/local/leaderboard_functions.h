#pragma once

namespace zv {

class DocumentStore;
class LocalFunctions;

/// The leaderboard's server. The collection "leaderboard" holds a row for each player, and "leaderboard_snapshots" the
/// last top list of each board. A snapshot is served for five minutes; after that the next request makes a new one.
void AddLeaderboardFunctions(LocalFunctions& functions, DocumentStore& documents);

}  // namespace zv
