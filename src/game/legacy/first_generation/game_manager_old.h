#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class LowPassFilter;
class SeedData;
class SoundClip;
class SoundSource;
class TeaserManager;
class Template;
class Text;

/// The spawn hook of the first generation's pooled objects, called as the pooler hands one out.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
};

/// The first generation's round: the stage bounds from four markers, the score, a bank of sound sources
/// for short effects, and the reload after a game over.
class GameManagerOld : public Component {
public:
    static void Describe(Type<GameManagerOld>& type);

    /// The newest manager.
    static inline Ref<GameManagerOld> instance;
    static inline std::array<Ref<Object>, 4> bounds;

    void OnCreate() override;
    void OnFrame() override;

    void SetBounds();
    void ResetGameplayLoop();
    void ResetScore();
    void UpdateScore(int pointValue);
    void EndRound();
    Routine Reload();
    void PlaySFX(SoundClip* audioClip, bool shouldLoop = false);

    std::array<Ref<Object>, 4> boundsObjects;
    float stageWidth = 0;
    float stageHeight = 0;
    float stageLeft = 0;
    float stageRight = 0;
    float stageTop = 0;
    float stageBottom = 0;
    std::array<float, 4> stageBoundsBG{};
    Ref<Text> scoreUI;
    int currentScore = 0;
    Ref<TeaserManager> teaserManager;
    int audioSourceAmount = 50;
    std::vector<Ref<SoundSource>> audioSourcesSFX;
    int curAudioSource = 0;
    Ref<Object> musicManager;
    Ref<Object> sfxManager;
    Ref<SoundSource> music;
    std::array<Ref<LowPassFilter>, 2> lowPass;
    Ref<SeedData> seedData;

private:
    void ShowScore();
};

struct ObjectPoolItem {
    static void Describe(Type<ObjectPoolItem>& type);

    ObjectPoolItem() = default;
    ObjectPoolItem(std::string name, Template* original, int amount, bool expand);

    std::string objectName;
    Ref<Template> objectToPool;
    int amountToPool = 2;
    bool shouldExpand = true;
};

/// The first generation's pools, found by name.
class ObjectPooler : public Component {
public:
    static void Describe(Type<ObjectPooler>& type);

    static inline Ref<ObjectPooler> SharedInstance;

    void OnCreate() override;

    /// An inactive copy of the pool of that name, activated and placed; pool 0 if no pool has the name.
    /// A full pool that may expand gives a new copy, inactive and where it was made.
    Object* GetPooledObject(std::string_view name, Vec3 position, Quat rotation);
    std::vector<Ref<Object>>& GetAllPooledObjects(int index) { return pooledObjectsList.at(index); }
    int AddObject(std::string name, Template* original, int amount, bool expand);

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<std::vector<Ref<Object>>> pooledObjectsList;
    std::vector<Ref<Object>> pooledObjects;
    std::vector<int> positions;
    int curCount = 0;

private:
    void Fill(const ObjectPoolItem& item);
    Object& MakeCopy(const ObjectPoolItem& item, int number);
};

/// Up to five objects that are spawned together and switch their group off once all of them are gone.
class SpawnGroupHandler : public Component, public IPooledObject {
public:
    static void Describe(Type<SpawnGroupHandler>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnObjectSpawn() override;

    std::vector<Ref<Object>> objs;  ///< At most five; the group ends at the first empty entry.
    std::array<Vec3, 5> OriginalPos{};

private:
    int MemberCount() const;
};

}  // namespace Tarnwick
