/*
 * Fills the pool at the scene's start and keeps the bullets added to it under its own object,
 * whichever `Add` they come through.
 */
#include "game/towers/BulletPool.h"

namespace game {

void BulletPool::OnStart() {
    // The shorter list sets the end, so a key needs both a count and a prefab.
    for (int key = 0; key < std::min(std::ssize(ToSpawn), std::ssize(Prefabs)); ++key) {
        for (int i = 0; i < ToSpawn[key]; ++i) Add(Create(key), key);
    }
}

void BulletPool::Add(Ref<Bullet> obj, int type) {
    Adopt(*obj);
    ObjectsPool::Add(obj, type);
}

void BulletPool::Add(Ref<Bullet> bullet) {
    Adopt(*bullet);
    ObjectsPool::Add(bullet);
}

void BulletPool::Adopt(Bullet& bullet) {
    if (bullet.GetObject().Parent() != &GetObject()) bullet.GetObject().SetParent(GetObject());
}

}  // namespace game
