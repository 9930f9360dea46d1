/*
 * Checks scene loading through a small build list whose entries are functions that create the
 * scene's objects. A requested load takes effect at the end of a frame, so the tests look at the
 * state before and after running one.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace tf {
namespace {

TEST(Scenes, LoadKeepsOnlyObjectsMarkedToSurvive) {
  std::vector<std::string> log;
  Engine engine;
  SceneManager::AddToBuildList("Boot", [] { GameObject::Create("boot-object"); });
  // Scenes are numbered in the order they are added, so this one has index 1.
  SceneManager::AddToBuildList("MainMenu",
                               [&] { GameObject::Create("menu")->AddComponent<test::Recorder>(&log, "menu"); });
  engine.LoadSceneNow(0);
  GameObject* keeper = GameObject::Create("ads");
  // Only the parent is marked to survive, and the child must be kept along with it.
  GameObject::Create("keeper-child", &keeper->transform());
  DontDestroyOnLoad(keeper);
  EXPECT_EQ(SceneManager::activeSceneName(), "Boot");

  SceneManager::LoadScene("MainMenu");
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);  // not before the end of the frame
  engine.RunFrame(0.02f);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  EXPECT_EQ(engine.Find("boot-object"), nullptr);
  EXPECT_NE(engine.Find("ads"), nullptr);
  EXPECT_NE(engine.Find("keeper-child"), nullptr);
  EXPECT_NE(engine.Find("menu"), nullptr);
  // The scene is built after the frame's hooks have run, so its objects have no Start yet.
  EXPECT_EQ(log, (std::vector<std::string>{"menu:Awake", "menu:OnEnable"}));
}

TEST(Scenes, AsyncLoadReportsDoneAndUnknownScenesAreIgnored) {
  Engine engine;
  SceneManager::AddToBuildList("A", [] {});
  SceneManager::AddToBuildList("B", [] {});
  engine.LoadSceneNow(0);
  auto op = SceneManager::LoadSceneAsync(1);
  EXPECT_FALSE(op->isDone);
  engine.RunFrame(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::activeSceneName(), "B");

  // The list holds indexes 0 and 1, so neither request matches a scene and B stays active.
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene(7);
  engine.RunFrame(0.02f);
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
}

TEST(Scenes, ReloadingTheActiveSceneRebuildsIt) {
  Engine engine;
  int builds = 0;
  SceneManager::AddToBuildList("Race", [&] {
    ++builds;
    GameObject::Create("manager");
  });
  engine.LoadSceneNow(0);
  SceneManager::LoadScene(0);
  engine.RunFrame(0.02f);
  EXPECT_EQ(builds, 2);
  // A single object left after two builds shows that the first manager was removed.
  EXPECT_EQ(engine.objects().size(), 1u);
}

}  // namespace
}  // namespace tf
