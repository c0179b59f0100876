/*
 * Gives compile-time names to sounds, so that callers can write a checked identifier where
 * `AudioManager::PlaySound` takes any string. Each constant views a literal whose text repeats the
 * identifier, and `kAll` gathers the constants for a check over the whole set. The literals live
 * as long as the program, so the views can be copied and kept freely. A new sound takes three
 * steps: the constant, its entry in `kAll`, and a recipe of the same name.
 */
#pragma once

#include <string_view>

namespace foundation {

/// The sounds that many features share, by the names of their recipes.
struct Clip {
  // A misspelt identifier fails to compile, but a misspelt string does not. The string is what
  // finds the recipe, so a change to it must be matched there, while renaming only the identifier
  // changes nothing at run time.
  static constexpr std::string_view handbag1Sfx = "handbag1Sfx";
  static constexpr std::string_view handbag2Sfx = "handbag2Sfx";
  static constexpr std::string_view bagClose = "bagClose";
  static constexpr std::string_view bagOpen = "bagOpen";
  static constexpr std::string_view btnClick1 = "btnClick1";
  static constexpr std::string_view casePanelOpen = "casePanelOpen";
  static constexpr std::string_view dropItem = "dropItem";
  static constexpr std::string_view slotDrop = "slotDrop";
  static constexpr std::string_view takeHand = "takeHand";
  static constexpr std::string_view takeInventory = "takeInventory";
  static constexpr std::string_view cancelBuild = "cancelBuild";
  static constexpr std::string_view startBuild = "startBuild";
  static constexpr std::string_view inventoryMove = "inventoryMove";
  static constexpr std::string_view openCarTrunk = "openCarTrunk";
  static constexpr std::string_view closeCarTrunk = "closeCarTrunk";
  // `Routine` is merely part of this name and the next two. They are strings like the others, and
  // nothing here starts an `engine::Routine`.
  static constexpr std::string_view carGasPumpRoutine = "carGasPumpRoutine";
  static constexpr std::string_view carTurnRoutine = "carTurnRoutine";
  static constexpr std::string_view carGoHomeRoutine = "carGoHomeRoutine";
  static constexpr std::string_view phoneLock = "phoneLock";
  static constexpr std::string_view phoneUnlock = "phoneUnlock";
  static constexpr std::string_view shower = "shower";
  static constexpr std::string_view pee = "pee";
  static constexpr std::string_view eat = "eat";
  static constexpr std::string_view cough = "cough";
  static constexpr std::string_view buttonPress = "buttonPress";
  static constexpr std::string_view phoneClick = "phoneClick";
  static constexpr std::string_view cashRegister = "cashRegister";
  static constexpr std::string_view crowdSfx = "crowdSfx";
  static constexpr std::string_view doorClose1 = "doorClose1";
  // The spelling is part of the key, here and in `doorCreack2`. Correcting the string alone would
  // ask for a recipe of another name.
  static constexpr std::string_view doorCreack = "doorCreack";
  static constexpr std::string_view doorClose2 = "doorClose2";
  static constexpr std::string_view doorLocked = "doorLocked";
  static constexpr std::string_view doorCreack2 = "doorCreack2";
  // `SpeechBubble::Pop` plays this at volume 0.3, so a change to its recipe is also heard with the
  // player's thoughts.
  static constexpr std::string_view bambooHit = "bambooHit";
  static constexpr std::string_view syringeSfx = "syringeSfx";
  static constexpr std::string_view metaDoorOpen = "metaDoorOpen";
  static constexpr std::string_view metaDoorClose = "metaDoorClose";
  static constexpr std::string_view whoosh = "whoosh";
  static constexpr std::string_view openTrash = "openTrash";
  static constexpr std::string_view closeTrash = "closeTrash";
  static constexpr std::string_view shitCough = "shitCough";
  static constexpr std::string_view takeTrash = "takeTrash";
  static constexpr std::string_view questCompleted = "questCompleted";
  static constexpr std::string_view computerClick = "computerClick";
  static constexpr std::string_view pillBottle = "pillBottle";
  static constexpr std::string_view ambulance = "ambulance";
  static constexpr std::string_view bodyFalling = "bodyFalling";
  static constexpr std::string_view stomach = "stomach";
  static constexpr std::string_view donateComeSfx = "donateComeSfx";
  // A constant added after this one compiles without an entry in `kAll`, but a check that walks
  // the array then passes it over. Both lists keep the same order, which makes a gap easy to spot.
  static constexpr std::string_view skillopened = "skillopened";

  /// Every one of them, so that the scene can refuse to load without one.
  static constexpr std::string_view kAll[] = {
      handbag1Sfx,
      handbag2Sfx,
      bagClose,
      bagOpen,
      btnClick1,
      casePanelOpen,
      dropItem,
      slotDrop,
      takeHand,
      takeInventory,
      cancelBuild,
      startBuild,
      inventoryMove,
      openCarTrunk,
      closeCarTrunk,
      carGasPumpRoutine,
      carTurnRoutine,
      carGoHomeRoutine,
      phoneLock,
      phoneUnlock,
      shower,
      pee,
      eat,
      cough,
      buttonPress,
      phoneClick,
      cashRegister,
      crowdSfx,
      doorClose1,
      doorCreack,
      doorClose2,
      doorLocked,
      doorCreack2,
      bambooHit,
      syringeSfx,
      metaDoorOpen,
      metaDoorClose,
      whoosh,
      openTrash,
      closeTrash,
      shitCough,
      takeTrash,
      questCompleted,
      computerClick,
      pillBottle,
      ambulance,
      bodyFalling,
      stomach,
      donateComeSfx,
      skillopened,
  };
};

}  // namespace foundation
