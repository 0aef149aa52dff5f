/*
 * Holds the state of a round, namely the stage bounds, the score and the sound sources, and keeps
 * pools of ready-made objects. The manager and the pooler each publish themselves through a static
 * pointer when created, and the camera rig and the enemies reach them that way. A pooled copy
 * counts as free while it is inactive, so switching an object off is all it takes to give it back.
 * A spawn group follows the same rule: it shows its members when spawned and switches itself off
 * once none of them is active.
 */
#include "game/legacy/first_generation/game_manager_old.h"

#include "engine/audio/sound_source.h"
#include "engine/content/asset.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/framework/stage/seed_data.h"
#include "game/legacy/first_generation/teaser_manager.h"

namespace Tarnwick {

// The four bounds markers are not among the objects that it finds: in the shipped scenes the test zone's
// manager makes them as the scene is created, and the check sees only what the scenes hold.
void GameManagerOld::Describe(Type<GameManagerOld>& type) {
    type.Field("boundsObjects", &GameManagerOld::boundsObjects)
        .Field("scoreUI", &GameManagerOld::scoreUI)
        .Field("audioSourceAmount", &GameManagerOld::audioSourceAmount)
        .Field("musicManager", &GameManagerOld::musicManager)
        .Field("sfxManager", &GameManagerOld::sfxManager)
        .Field("seedData", &GameManagerOld::seedData)
        .Operation("SetBounds", &GameManagerOld::SetBounds,
                   MayBeWired("a response that sets the bounds again"))
        .Operation("ResetGameplayLoop", &GameManagerOld::ResetGameplayLoop,
                   MayBeWired("a response that restarts the old round"))
        .Operation("ResetScore", &GameManagerOld::ResetScore,
                   MayBeWired("a response that clears the old score"))
        .Operation("UpdateScore", &GameManagerOld::UpdateScore,
                   MayBeWired("a response that shows the old score"))
        .Operation("EndRound", &GameManagerOld::EndRound, MayBeWired("a response that ends the old round"))
        .CarriedBy("first_generation", "which runs the first-generation round")
        .CarriedBy("second_generation", "which runs the second-generation round")
        .FindsObject("MusicManager")
        .FindsObject("SFXManager");
}

void GameManagerOld::OnCreate() {
    // A manager of a scene loaded again takes over; the earlier one keeps what it took from its own scene.
    instance = this;
    TheWorld().KeepAcrossScenes(Owner());
    if (seedData) seedData->SetSeed();
    // The bounds are worked out already here because CameraController copies the stage size in its
    // OnStart.
    SetBounds();
    teaserManager = Owner().Get<TeaserManager>();
    if (!musicManager) {
        musicManager = TheWorld().Find("MusicManager");
        if (musicManager) music = musicManager->Get<SoundSource>();
    }
    if (!sfxManager) sfxManager = TheWorld().Find("SFXManager");
    audioSourcesSFX.clear();
    if (sfxManager) {
        // Each source plays one effect at a time, so this amount is the limit on effects that
        // sound together.
        for (int i = 0; i < audioSourceAmount; ++i)
            audioSourcesSFX.push_back(&sfxManager->Add<SoundSource>());
        // Filter 0 belongs to the music and filter 1 to the effects. This one is added here, while
        // the music's is looked up on its object.
        lowPass[1] = &sfxManager->Add<LowPassFilter>();
    }
    if (musicManager) lowPass[0] = musicManager->Get<LowPassFilter>();
}

void GameManagerOld::OnFrame() {
    // The earlier volume is not remembered: 0.4 goes to 0 and comes back as 1.
    if (Use<Input>().Pressed(Key::Q) && music) music->volume = music->volume > 0 ? 0 : 1;
    // Reading the markers again each frame picks up those that move or are made later.
    SetBounds();
}

void GameManagerOld::SetBounds() {
    static constexpr std::array kNames{"Bounds Top Left", "Bounds Bottom Right", "Bounds Background Top Left",
                                       "Bounds Background Bottom Right"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The order of the names fixes the meaning of the indices: 0 and 1 are the corners of the
        // stage, 2 and 3 those of the background. A marker that is not found clears its entry,
        // even if one was set before.
        boundsObjects[i] = TheWorld().Find(kNames[i]);
        bounds[i] = boundsObjects[i];
    }
    // A missing marker counts as lying at the origin, so with both stage markers gone the width
    // and height are 0.
    const auto at = [&](int i) { return boundsObjects[i] ? boundsObjects[i]->Position() : kZero; };
    stageLeft = at(0).x;
    stageRight = at(1).x;
    stageTop = at(0).y;
    stageBottom = at(1).y;
    // Markers at x -20 and 20 give a width of 40. The absolute value keeps the size positive even
    // if the two are swapped.
    stageWidth = std::abs(stageRight - stageLeft);
    stageHeight = std::abs(stageTop - stageBottom);
    // The order is left, right, top, bottom.
    stageBoundsBG = {at(2).x, at(3).x, at(2).y, at(3).y};
}

void GameManagerOld::ResetGameplayLoop() {
    ResetScore();
}

void GameManagerOld::ResetScore() {
    currentScore = 0;
    ShowScore();
}

void GameManagerOld::UpdateScore(int pointValue) {
    currentScore += pointValue;
    ShowScore();
    Log::Info("Update score!");
}

void GameManagerOld::ShowScore() {
    if (scoreUI) scoreUI->SetText(std::to_string(currentScore));
}

void GameManagerOld::EndRound() {
    StartRoutine(Reload());
}

Routine GameManagerOld::Reload() {
    Log::Info("Game Over. Reloading in a few seconds...");
    // The name is taken before the wait, so the scene in which the round ended is the one loaded,
    // whatever is current two seconds later.
    const std::string scene = TheWorld().SceneName();
    Log::Info("Scene name = {}", scene);
    co_await Seconds(2);
    Log::Info("Now reloading {}", scene);
    TheWorld().LoadScene(scene);
    co_await NextFrame();
}

void GameManagerOld::PlaySFX(SoundClip* audioClip, [[maybe_unused]] bool shouldLoop) {
    const int count = static_cast<int>(audioSourcesSFX.size());
    if (count == 0) return;
    // The search wraps round once; with every source busy the sound is dropped.
    for (int tried = 0; tried < count; ++tried) {
        // The position is kept between calls, so the search begins after the source tried last.
        // With 4 sources, a position of 4 goes back to 0.
        if (curAudioSource >= count) curAudioSource = 0;
        SoundSource* source = audioSourcesSFX[curAudioSource];
        ++curAudioSource;
        if (!source || source->IsPlaying()) continue;
        source->clip = audioClip;
        source->Play();
        return;
    }
}

void ObjectPoolItem::Describe(Type<ObjectPoolItem>& type) {
    type.Field("objectName", &ObjectPoolItem::objectName)
        .Field("objectToPool", &ObjectPoolItem::objectToPool, Required)
        .Field("amountToPool", &ObjectPoolItem::amountToPool)
        .Field("shouldExpand", &ObjectPoolItem::shouldExpand);
}

// A pool made through here holds at least two copies: an amount of 1 becomes 2, while 5 stays 5.
ObjectPoolItem::ObjectPoolItem(std::string name, Template* original, int amount, bool expand)
    : objectName(std::move(name)),
      objectToPool(original),
      amountToPool(std::max(amount, 2)),
      shouldExpand(expand) {}

void ObjectPooler::Describe(Type<ObjectPooler>& type) {
    type.Field("itemsToPool", &ObjectPooler::itemsToPool, Required);
}

void ObjectPooler::OnCreate() {
    SharedInstance = this;
    // Both lists are emptied before filling because pool number i must belong to itemsToPool[i].
    pooledObjectsList.clear();
    positions.clear();
    for (const ObjectPoolItem& item : itemsToPool) Fill(item);
}

Object& ObjectPooler::MakeCopy(const ObjectPoolItem& item, int number) {
    Object& copy = TheWorld().Instantiate(*item.objectToPool, &Owner());
    // Being inactive is what marks the copy as free, so it has to be switched off before it joins
    // a pool.
    copy.SetActive(false);
    copy.name = fmt::format("{} {}", item.objectToPool->objectName, number);
    return copy;
}

void ObjectPooler::Fill(const ObjectPoolItem& item) {
    pooledObjects.clear();
    if (item.objectToPool) {
        for (int i = 0; i < item.amountToPool; ++i) pooledObjects.push_back(&MakeCopy(item, i));
    }
    // An item without a template still gets an empty pool and a position, which keeps the indices
    // of the three lists in line.
    pooledObjectsList.push_back(pooledObjects);
    positions.push_back(0);
}

Object* ObjectPooler::GetPooledObject(std::string_view name, Vec3 position, Quat rotation) {
    if (itemsToPool.empty()) return nullptr;
    // The first item with the name wins. A name that matches none is served from pool 0.
    std::size_t pool = 0;
    for (std::size_t i = 0; i < itemsToPool.size(); ++i) {
        if (itemsToPool[i].objectName == name) {
            pool = i;
            break;
        }
    }
    std::vector<Ref<Object>>& copies = pooledObjectsList[pool];
    const int count = static_cast<int>(copies.size());
    const auto handOut = [&](Object& copy, int index) {
        positions[pool] = index;
        // The copy is active and in place before OnObjectSpawn runs, so the spawn code can start
        // routines and read its final position.
        copy.SetActive(true);
        copy.SetPositionAndRotation(position, rotation);
        if (auto* spawned = copy.Get<IPooledObject>()) spawned->OnObjectSpawn();
        return &copy;
    };
    for (int walked = 0; walked < count; ++walked) {
        // The walk starts at the copy handed out last and wraps round: with 3 copies and a
        // position of 2 it looks at 2, 0 and 1. An empty pool never enters the loop, so there is
        // no remainder by zero.
        const int index = (positions[pool] + walked) % count;
        Object* copy = copies[index];
        if (copy && !copy->IsActive()) return handOut(*copy, index);
    }
    const ObjectPoolItem& item = itemsToPool[pool];
    // Callers must expect null here, when all copies are in use and the pool may not grow.
    if (!item.shouldExpand || !item.objectToPool) return nullptr;
    // The new copy is handed out like any other, so that the shot that asked for it is not lost.
    Object& copy = MakeCopy(item, curCount);
    copies.push_back(&copy);
    ++curCount;
    // The count was taken before the new copy was added, so it is that copy's index: in a pool of
    // 5 the sixth copy has index 5.
    return handOut(copy, count);
}

int ObjectPooler::AddObject(std::string name, Template* original, int amount, bool expand) {
    itemsToPool.emplace_back(std::move(name), original, amount, expand);
    Fill(itemsToPool.back());
    // The index returned is that of the new item and of its pool.
    return static_cast<int>(itemsToPool.size()) - 1;
}

void SpawnGroupHandler::Describe(Type<SpawnGroupHandler>& type) {
    type.Field("objs", &SpawnGroupHandler::objs)
        .Operation("OnObjectSpawn", &SpawnGroupHandler::OnObjectSpawn,
                   Wired("the spawn group's animation event"));
}

// Counting stops at the first empty entry, so members after a gap are ignored: two objects, a gap
// and a third give 2. It also never exceeds the room in OriginalPos.
int SpawnGroupHandler::MemberCount() const {
    int count = 0;
    while (count < static_cast<int>(std::min<std::size_t>(objs.size(), OriginalPos.size())) && objs[count])
        ++count;
    return count;
}

void SpawnGroupHandler::OnCreate() {
    // The places are recorded at creation, so that each later spawn can put members that have
    // moved back into formation.
    for (int i = 0; i < MemberCount(); ++i) OriginalPos[i] = objs[i]->LocalPosition();
}

void SpawnGroupHandler::OnObjectSpawn() {
    Log::Info("Start method for all children!");
    for (int i = 0; i < MemberCount(); ++i) {
        objs[i]->SetLocalPosition(OriginalPos[i]);
        objs[i]->SetActive(true);
        objs[i]->Broadcast("OnObjectSpawn");
    }
}

void SpawnGroupHandler::OnFrame() {
    int active = 0;
    for (int i = 0; i < MemberCount(); ++i) active += objs[i]->IsActive();
    Log::Info("Amount active = {}", active);
    // Going inactive makes the group free for its pool again. A group without members switches off
    // on its first frame.
    if (active == 0) Owner().SetActive(false);
}

}  // namespace Tarnwick
