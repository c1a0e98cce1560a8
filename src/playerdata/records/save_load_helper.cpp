/*
 * Moves records between memory, the device's preferences and the cloud's documents, using the
 * functions in `RecordType` to convert them. Device calls finish before they return; cloud calls
 * are tasks that wait for the service. Failures are logged here, and then either turned into a
 * result or thrown on, depending on what the caller has to tell apart.
 */
#include "playerdata/records/save_load_helper.h"

#include "core/log/log_helper.h"
#include "engine/base/type_name.h"
#include "engine/serial/message_pack.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "playerdata/cloud/firebase_service.h"

namespace zv {

namespace {

/// The name of the record's type, without its namespace.
std::string RecordName(const RecordType& type) {
  // For "zv::Foo" the last colon is at 3, so the name starts at 4. With no colon, `rfind` gives
  // `npos`, which wraps to 0 when 1 is added, and the whole name is kept.
  const std::string name = TypeName(type.info);
  return name.substr(name.rfind(':') + 1);
}

// The arguments are taken by value because the task can outlive its caller, as it does when the
// repository forgets it.
Task<bool> Send(RecordType type, std::string playerId, Value document) {
  if (playerId.empty()) {
    LogHelper::LogErrorFormat("Can not save because Data not have Player Id at {}", type.collection);
    co_return false;
  }
  try {
    co_await FirebaseService::GetDocument(type.collection, playerId).Set(std::move(document));
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[SAVE TO FIRESTORE] ERROR: {}", error.what());
    co_return false;
  }
  LogHelper::LogFormat("[SAVE TO FIRESTORE] {} ID = {} SAVED", RecordName(type), playerId);
  co_return true;
}

/// Keeps an entry that cannot be read under a key of its own, as the database file is kept when it cannot be, so that
/// the default record which replaces it loses nothing for good: COLLECTION.unreadable, then .unreadable-2 and on. The
/// same entry met again keeps its first copy.
std::string SetAside(Preferences& prefs, std::string_view collection, const std::string& stored) {
  // If ".unreadable" holds a different text, ".unreadable-2" is tried, then ".unreadable-3", until
  // a name is free or holds this same text.
  std::string aside = fmt::format("{}.unreadable", collection);
  for (int copy = 2; prefs.HasKey(aside); ++copy) {
    if (prefs.GetString(aside) == stored) return aside;
    aside = fmt::format("{}.unreadable-{}", collection, copy);
  }
  try {
    prefs.SetString(aside, stored);
    prefs.Save();
  } catch (const std::exception& error) {
    // The result is words for the caller's log line, so a failed write is reported there instead
    // of interrupting the load.
    return fmt::format("nothing, since that failed ({})", error.what());
  }
  return aside;
}

}  // namespace

void SaveLoadHelper::SaveToDevice(const RecordType& type, const BasePlayerComponent& record) {
  try {
    Preferences& prefs = Platform::Get().Prefs();
    // Taken before the save, so that the change can be seen: from able to refused is logged as an
    // error, from refused to able logs the recovery, and a repeated refusal stays silent.
    const bool couldSave = prefs.CanSave();
    prefs.SetString(type.collection, ToBase64(WriteMessagePack(type.write(record, SerialForm::MessagePack))));
    // The value has already been set in the preferences, so after a refusal a later `Save` can
    // still write it.
    const bool saved = prefs.Save();
    // A full disk refuses every save of fast play: the first refusal and the end of the stretch say all there is.
    if (!saved && couldSave) throw std::runtime_error("the disk refused it, so it waits for the next save");
    if (saved && !couldSave) LogSavedAgain();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[SAVE TO DEVICE] ERROR: {}", error.what());
  }
}

void SaveLoadHelper::LogSavedAgain() {
  LogHelper::Log("[SAVE TO DEVICE] The disk takes saves again, and what waited is written");
}

std::shared_ptr<BasePlayerComponent> SaveLoadHelper::LoadFromDevice(const RecordType& type) {
  Preferences& prefs = Platform::Get().Prefs();
  const std::string stored = prefs.GetString(type.collection);
  // An empty entry counts as no record, and nothing is set aside for it.
  if (stored.empty()) return nullptr;
  try {
    // Base64, MessagePack and the record's own reader can each throw, and all three failures end
    // in the same handling below.
    return type.read(ParseMessagePack(FromBase64(stored)), SerialForm::MessagePack);
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[LOAD FROM DEVICE] {} ERROR: {}. It has been set aside as {}, and a new one is started.",
                              type.collection, error.what(), SetAside(prefs, type.collection, stored));
    return nullptr;
  }
}

Task<bool> SaveLoadHelper::SaveToFirestore(const RecordType& type, const BasePlayerComponent& record) {
  // The record is turned into a document before the task is made, so changes made while the send
  // is under way do not reach it.
  return Send(type, record.PlayerId.value_or(""), type.write(record, SerialForm::Cloud));
}

Task<std::shared_ptr<BasePlayerComponent>> SaveLoadHelper::LoadFromFirestore(RecordType type, std::string playerId) {
  try {
    const std::optional<Value> document = co_await FirebaseService::GetDocument(type.collection, playerId).Get();
    // A missing document gives null, but one that is there and cannot be read throws, unlike a
    // damaged device entry.
    const auto record = document ? type.read(*document, SerialForm::Cloud) : nullptr;
    LogHelper::LogFormat("[LOAD FROM FIRESTORE] {} ID = {} {}", RecordName(type), playerId,
                         record ? "FOUND" : "not found");
    co_return record;
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[LOAD FROM FIRESTORE] {} ERROR: {}", RecordName(type), error.what());
    throw;
  }
}

Task<> SaveLoadHelper::DeleteAll(RecordType type, std::string playerId) {
  Preferences& prefs = Platform::Get().Prefs();
  // This removes the record's own key only; entries set aside as unreadable stay.
  prefs.DeleteKey(type.collection);
  prefs.Save();
  // Without a player id there is no document to address, so the device's copy is all there is to
  // delete.
  if (playerId.empty()) co_return;
  try {
    co_await FirebaseService::GetDocument(type.collection, playerId).Delete();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[DELETE FROM FIRESTORE] ERROR: {}", error.what());
    throw;
  }
  LogHelper::LogFormat("[DELETE FROM FIRESTORE] {} ID = {} DELETED", type.collection, playerId);
}

}  // namespace zv
