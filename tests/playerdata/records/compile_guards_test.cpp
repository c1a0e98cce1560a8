// Misuse of handles, components and records that must not compile. Everything here is checked by the compiler.

#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "playerdata/auth/auth_data_repository.h"
#include "ui/settings/setting_data_repository.h"

namespace zv {
namespace {

struct Plain {};
class Interface {
 public:
  virtual ~Interface() = default;
};
class Part : public Component, public Interface {};
class Sized : public Component {
 public:
  explicit Sized(int size) : size(size) {}
  int size;
};
class Abstract : public Component {
  virtual void Hook() = 0;
};
class Observed : public Tracked {};

template <class T>
concept HasRef = requires { typename Ref<T>; };

// A pointer becomes a handle only when asked for by name; a reference, a null and a handle of a derived type do so
// implicitly.
static_assert(!std::is_convertible_v<Node*, Ref<Node>>);
static_assert(!std::is_convertible_v<Part*, Ref<Component>>);
static_assert(std::is_constructible_v<Ref<Node>, Node*>);
static_assert(std::is_constructible_v<Ref<Component>, Part*>);
static_assert(std::is_convertible_v<Node&, Ref<Node>>);
static_assert(std::is_convertible_v<Part&, Ref<Interface>>);
static_assert(std::is_convertible_v<std::nullptr_t, Ref<Node>>);
static_assert(std::is_convertible_v<Ref<Part>, Ref<Component>>);
static_assert(!std::is_convertible_v<Ref<Component>, Ref<Part>>);
static_assert(std::is_same_v<decltype(Ref(std::declval<Part*>())), Ref<Part>>);

// A handle holds only what has a life to watch: a `Tracked`, or an interface that one may implement.
static_assert(!HasRef<int>);
static_assert(!HasRef<Node*>);
static_assert(HasRef<Plain>);  // may be named, as an incomplete type may, but never made from an object
static_assert(!std::is_constructible_v<Ref<Plain>, Plain&>);
static_assert(!std::is_constructible_v<Ref<Plain>, Plain*>);
static_assert(std::is_constructible_v<Ref<Observed>, Observed&>);
static_assert(std::is_constructible_v<Ref<const Observed>, const Observed&>);
static_assert(!std::is_constructible_v<Ref<Observed>, const Observed&>);
static_assert(!std::is_constructible_v<Ref<Node>, Plain&>);

template <class T, class... Args>
concept CanAdd = requires(Node& node, Args&&... args) { node.Add<T>(std::forward<Args>(args)...); };
template <class T>
concept CanGetOrAdd = requires(Node& node) { node.GetOrAdd<T>(); };

// A node is given components it can make, with the arguments of one of their constructors.
static_assert(CanAdd<Part>);
static_assert(CanAdd<Sized, int>);
static_assert(!CanAdd<Sized>);
static_assert(!CanAdd<Sized, std::string>);
static_assert(!CanAdd<Plain>);
static_assert(!CanAdd<Observed>);
static_assert(!CanAdd<Interface>);
static_assert(!CanAdd<Abstract>);
static_assert(CanGetOrAdd<Part>);
static_assert(!CanGetOrAdd<Sized>);
static_assert(!CanGetOrAdd<Interface>);

template <class Repository>
concept HandsOutWritableRecord = requires(Repository& repository) { repository.MutablePlayerData(); };

// Outside its repository a record and its loaded copies are read-only; the repository's operations change them.
static_assert(std::is_same_v<decltype(std::declval<SettingDataRepository&>().PlayerData()), const SettingCollection&>);
static_assert(std::is_same_v<decltype(std::declval<AuthDataRepository&>().PlayerData()), const PlayerAuthCollection&>);
static_assert(
    std::is_same_v<decltype(std::declval<AuthDataRepository&>().SnapshotFromDevice()), const PlayerAuthCollection*>);
static_assert(
    std::is_same_v<decltype(std::declval<AuthDataRepository&>().SnapshotFromFirestore()), const PlayerAuthCollection*>);
static_assert(!HandsOutWritableRecord<SettingDataRepository>);
static_assert(!HandsOutWritableRecord<AuthDataRepository>);
static_assert(
    !std::is_assignable_v<decltype((std::declval<SettingDataRepository&>().PlayerData().SettingSound)), bool>);

}  // namespace
}  // namespace zv
