// Object pools: copies made up front and in steps, lent out and returned.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "services/ObjPoolMgr.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Log;

// Checks how ObjPoolMgr makes, lends and takes back copies of engine templates. A pool keeps idle
// copies in waitObjs, lending from the back and returning to it, and puts lent ones at the front
// of useObjs; its copies are made under a holder object below the manager. The fixture registers
// one template with a PoolableObject and one without, and MakeMgr builds a manager that knows only
// the first. Templates must be registered before MakeMgr, which takes the pointer kept here.
class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The address is kept while another template is registered, so the reference must stay
        // valid across later registrations.
        cross = &engine.RegisterTemplate("pf_cross", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("pf_cross", parent);
            go->AddComponent<PoolableObject>();
            return go;
        });
        plain = &engine.RegisterTemplate("pf_plain", [](engine::Transform* parent) {
            return GameObject::Create("pf_plain", parent);
        });
    }
    ObjPoolMgr* MakeMgr(int poolSize, int increase) {
        GameObject* go = GameObject::Create("ObjPoolMgr");
        // The pool list is filled in the callback, as the tests look for the pools right after
        // this call, with no frame in between.
        return go->AddComponentWith<ObjPoolMgr>(
            [&](ObjPoolMgr& m) { m.poolInfos = {PoolInfo{cross, poolSize, increase}}; });
    }
    engine::Engine engine;
    engine::Template* cross = nullptr;
    engine::Template* plain = nullptr;
};

TEST_F(Pools, APoolIsMadeUnderTheManagerKeyedByTheTemplateId) {
    ObjPoolMgr* mgr = MakeMgr(2, 1);
    ObjPool<PoolableObject>* pool = mgr->FindPool(cross);
    ASSERT_NE(pool, nullptr);
    // The map's key is the template's instance id, not its name.
    EXPECT_EQ(mgr->objectPools().begin()->first, cross->GetInstanceID());
    EXPECT_EQ(pool->holder->name(), "pf_cross_holder");
    EXPECT_EQ(pool->holder->transform()->parent(), mgr->transform());
    EXPECT_EQ(pool->waitObjs.size(), 2u);
    for (auto& copy : pool->waitObjs) {
        EXPECT_FALSE(copy->gameObject()->activeSelf()) << "idle copies are hidden";
        EXPECT_EQ(copy->pool(), pool);
    }
}

TEST_F(Pools, ADryPoolGrowsByItsIncreaseAmount) {
    ObjPoolMgr* mgr = MakeMgr(0, 3);
    ObjPool<PoolableObject>* pool = mgr->FindPool(cross);
    EXPECT_TRUE(pool->waitObjs.empty());
    // With no idle copy the pool makes three, lends one and keeps two. The next two calls use
    // those up, which leaves three in use.
    PoolableObject* first = mgr->ReuseObject(cross);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool->waitObjs.size(), 2u);
    // The lent copy counts too, as it stays under the holder until its user moves it.
    EXPECT_EQ(pool->holder->transform()->childCount(), 3) << "three copies made";
    mgr->ReuseObject(cross);
    mgr->ReuseObject(cross);
    EXPECT_EQ(pool->holder->transform()->childCount(), 3) << "the next two pops make none";
    EXPECT_EQ(pool->useObjs.size(), 3u);
}

TEST_F(Pools, ReturningAllPutsTheCopiesOnTopOfTheIdleOnes) {
    ObjPoolMgr* mgr = MakeMgr(4, 1);
    ObjPool<PoolableObject>* pool = mgr->FindPool(cross);
    GameObject* board = GameObject::Create("board");
    PoolableObject* taken[3];
    for (auto*& t : taken) {
        t = mgr->ReuseObject(cross, {10, 20, 0}, 0);
        // Moved away as a game board would do it, so the later check shows that returning puts the
        // copy back under the holder.
        t->transform()->SetParent(board->transform());
    }
    EXPECT_EQ(pool->useObjs.front().get(), taken[2]) << "the most recent first";
    EXPECT_NEAR(taken[0]->transform()->position().x, 10, 1e-4);
    // Three of the four copies are lent, so exactly one is left, and it should stay at the bottom.
    PoolableObject* idle = pool->waitObjs.front().get();
    // Copies go back from the front of useObjs, each onto the end of waitObjs. That gives idle,
    // taken[2], taken[1], taken[0], and the next loan is taken[0].
    mgr->ColletionAll();
    EXPECT_TRUE(pool->useObjs.empty());
    ASSERT_EQ(pool->waitObjs.size(), 4u);
    EXPECT_EQ(pool->waitObjs[0].get(), idle);
    EXPECT_EQ(pool->waitObjs[1].get(), taken[2]);
    EXPECT_EQ(pool->waitObjs[3].get(), taken[0]) << "the last returned is on top";
    for (auto* t : taken) {
        EXPECT_EQ(t->transform()->parent(), pool->holder->transform());
        EXPECT_FALSE(t->gameObject()->activeSelf());
    }
    EXPECT_EQ(mgr->ReuseObject(cross), taken[0]);
}

TEST_F(Pools, DisposeReturnsOneCopyAndASecondDisposeIsHarmless) {
    ObjPoolMgr* mgr = MakeMgr(1, 1);
    ObjPool<PoolableObject>* pool = mgr->FindPool(cross);
    PoolableObject* c = mgr->ReuseObject(cross);
    c->Dispose();
    // If this put the copy into waitObjs again, the two loans below would hand out the same object
    // to two users.
    c->Dispose();
    EXPECT_EQ(pool->waitObjs.size(), 1u) << "never idle twice, so never lent twice";
    PoolableObject* a = mgr->ReuseObject(cross);
    // The pool's only copy is already out, so this one comes from growing by one.
    PoolableObject* b = mgr->ReuseObject(cross);
    EXPECT_NE(a, b);
}

TEST_F(Pools, AnUnknownTemplateIsLoggedAndGivesNothing) {
    ObjPoolMgr* mgr = MakeMgr(1, 1);
    // Clears what making the manager may have logged, so the single line counted below comes from
    // ReuseObject.
    Log::Clear();
    EXPECT_EQ(mgr->ReuseObject(plain), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text, "ReuseObject 오브젝트 풀을 찾을 수 없음 pf_plain");
}

TEST_F(Pools, ACopyDestroyedWithItsSceneIsDroppedNotLentAgain) {
    engine::SceneManager::Register("PagePlay", [] { GameObject::Create("board"); });
    engine::SceneManager::Register("PageComplete", [] {});
    engine::SceneManager::LoadScene("PagePlay");
    // The manager and its pool are used again after the next scene load, so they must outlive it,
    // while the board goes and takes the lent copy along.
    ObjPoolMgr* mgr = MakeMgr(1, 1);
    ObjPool<PoolableObject>* pool = mgr->FindPool(cross);
    PoolableObject* lent = mgr->ReuseObject(cross);
    lent->transform()->SetParent(GameObject::Find("board")->transform());
    // From here on lent points to a destroyed object and must not be used.
    engine::SceneManager::LoadScene("PageComplete");  // not returned first
    // Collecting drops the dead copy from useObjs without putting it among the idle ones.
    mgr->ColletionAll();
    EXPECT_TRUE(pool->useObjs.empty());
    EXPECT_TRUE(pool->waitObjs.empty());
    // Both lists are empty now, so the pool has to grow by one to lend anything.
    PoolableObject* fresh = mgr->ReuseObject(cross);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
}

TEST_F(Pools, ATemplateWithoutAPoolableComponentMakesNoCopies) {
    GameObject* go = GameObject::Create("ObjPoolMgr");
    // The pool asks for two copies, but this template's objects have no PoolableObject to lend, so
    // the result is null and something is logged. SetUp cleared the log, so the line comes from
    // this test.
    auto* mgr = go->AddComponentWith<ObjPoolMgr>([&](ObjPoolMgr& m) { m.poolInfos = {PoolInfo{plain, 2, 0}}; });
    EXPECT_EQ(mgr->ReuseObject(plain), nullptr);
    EXPECT_FALSE(Log::Lines().empty());
}

}  // namespace
}  // namespace game
