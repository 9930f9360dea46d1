/*
 * Keeps scene names and builders in the engine's build list and turns load requests into engine
 * requests. Names are resolved to an index first, so both forms of loading meet in the index
 * overload of LoadSceneAsync. No scene is built during these calls.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tf {

int SceneManager::AddToBuildList(std::string name, Builder builder) {
  auto& list = Engine::Get().buildList();
  list.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(list.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildList().size()); }

int SceneManager::IndexOf(std::string_view name) {
  const auto& list = Engine::Get().buildList();
  // With duplicate names the first entry wins; a later one can be loaded only by its index.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(int index) { LoadSceneAsync(index); }
void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  if (index < 0 || index >= sceneCountInBuildSettings()) {
    Log("Scene index " + std::to_string(index) + " is not in the build list; load ignored");
    // This operation never reaches the engine, so nothing marks it done: isDone stays false and
    // progress 0.
    return op;
  }
  Engine::Get().RequestLoad(index, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log("Scene '" + std::string(name) + "' is not in the build list; load ignored");
    return std::make_shared<AsyncOperation>();
  }
  return LoadSceneAsync(index);
}

int SceneManager::activeSceneIndex() { return Engine::Get().activeSceneIndex(); }
const std::string& SceneManager::activeSceneName() { return Engine::Get().activeSceneName(); }

}  // namespace tf
