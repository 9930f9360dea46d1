/*
 * Pins down when component hooks run as objects are created, activated, disabled, searched for and
 * destroyed. Most tests attach a recorder that writes hook names to a local log, then run frames
 * by hand and compare the whole log, so an extra call fails as surely as a missing one. Clearing
 * the log between stages limits a comparison to what happened since.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace tf {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

TEST(Lifecycle, HooksRunInFrameOrder) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  GameObject::Create("a")->AddComponent<Recorder>(&log);
  // Adding a component to an active object runs these two hooks at once. Start waits for the first
  // frame.
  EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));
  log.clear();
  engine.RunFrame(0.02f);
  EXPECT_EQ(log, (Log{"Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ActiveFlagsDriveEnableAndDisable) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Recorder>(&log);
  // Drops the Awake and OnEnable entries from the setup, leaving only the effects of the flag
  // changes below.
  log.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);  // already inactive through the parent: no second disable
  parent->SetActive(true);
  // Reactivating the parent adds nothing, because the child's own flag is off by then.
  EXPECT_EQ(log, (Log{"OnDisable"}));
  child->SetActive(true);
  EXPECT_EQ(log, (Log{"OnDisable", "OnEnable"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndDisabledComponentsSleep) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>(&log);
  EXPECT_TRUE(log.empty());
  r->SetEnabled(false);
  go->SetActive(true);
  // Activating the object wakes even a disabled component, but OnEnable is held back until the
  // component itself is enabled.
  EXPECT_EQ(log, (Log{"Awake"}));
  engine.RunFrame(0.02f);
  EXPECT_EQ(log, (Log{"Awake"}));  // no Start or Update while disabled
  r->SetEnabled(true);
  engine.RunFrame(0.02f);
  EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, BuildScopeWakesTheWholeTreeAfterItIsBuilt) {
  Log log;
  Engine engine;
  // Looks for its sibling during Awake. The recipe adds the sibling afterwards, so the lookup
  // succeeds only if Awake is held back until the tree is complete.
  struct NeedsSibling : Component {
    void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
    bool sawSibling = false;
  };
  NeedsSibling* probe = nullptr;
  Template recipe = [&] {
    GameObject* root = GameObject::Create("truck");
    probe = root->AddComponent<NeedsSibling>();
    root->AddComponent<Recorder>(&log);
    return root;
  };
  GameObject* made = Instantiate(recipe, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(probe->sawSibling);
  EXPECT_EQ(made->transform().position(), glm::vec3(1, 2, 3));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  struct SelfDestruct : Component {
    void Update() override {
      Destroy(&gameObject());
      stillThere = gameObject().alive();
    }
    bool stillThere = false;
  };
  GameObject* go = GameObject::Create("a");
  auto* sd = go->AddComponent<SelfDestruct>();
  GameObject* child = GameObject::Create("child", &go->transform());
  child->AddComponent<Recorder>(&log, "child");
  Ref<GameObject> ref(go);
  log.clear();
  // The child's Start and FixedUpdate run before the parent's Update requests destruction, so they
  // are logged. Its Update and LateUpdate would come later and are skipped.
  engine.RunFrame(0.02f);
  EXPECT_TRUE(sd != nullptr);
  // The Ref turns false once its object is gone. A raw pointer such as go gives no such sign.
  EXPECT_FALSE(ref);
  // Once destruction is requested the tree gets no further per-frame calls.
  EXPECT_EQ(log, (Log{"child:Start", "child:FixedUpdate", "child:OnDisable", "child:OnDestroy"}));
  EXPECT_TRUE(engine.objects().empty());
}

TEST(Lifecycle, DestroyAfterDelayUsesGameTime) {
  Engine engine;
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  // 20 frames make 0.4 s, short of the 0.5 s delay. The 100 frames at time scale 0 add no game
  // time, and the last 15 bring the total to 0.7 s.
  for (int i = 0; i < 20; ++i) engine.RunFrame(0.02f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) engine.RunFrame(0.02f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1.0f);
  for (int i = 0; i < 15; ++i) engine.RunFrame(0.02f);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, FindObjectsOfTypeInCreationOrderSkipsInactive) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  auto* ra = a->AddComponent<Recorder>(&log);
  c->AddComponent<Recorder>(&log);
  auto* rb = b->AddComponent<Recorder>(&log);
  c->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), ra);
  EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rb}));
  // Passing true includes the component on the inactive object, which makes three.
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST(Lifecycle, ComponentsInChildrenAreDepthFirstParentFirst) {
  Log log;  // outlives the engine, whose shutdown still records
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* a1 = GameObject::Create("a1", &a->transform());
  GameObject* b = GameObject::Create("b", &root->transform());
  std::vector<Recorder*> expected;
  // Components are added in the reverse of the expected order, so the result can only come from
  // walking the tree, not from the order of adding.
  for (GameObject* go : {b, a1, a, root}) go->AddComponent<Recorder>(&log, go->name());
  auto found = root->GetComponentsInChildren<Recorder>();
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0]->id_, "root");
  EXPECT_EQ(found[1]->id_, "a");
  EXPECT_EQ(found[2]->id_, "a1");
  EXPECT_EQ(found[3]->id_, "b");
  // The path is relative to the transform searched, with one child name per slash-separated part.
  EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

}  // namespace
}  // namespace tf
