// The build list of scenes and scene loading. A scene is a builder function
// that creates its objects. A load happens at the end of the frame it is
// requested in: every object not kept with DontDestroyOnLoad is destroyed,
// then the new scene is built.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tf {

// Progress of an asynchronous load.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Appends a scene to the build list; returns its index.
  static int AddToBuildList(std::string name, Builder builder);
  static int sceneCountInBuildSettings();
  // Index of a scene by name, or -1.
  static int IndexOf(std::string_view name);

  // Requests a load at the end of this frame. An unknown scene is logged and ignored.
  static void LoadScene(int index);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  // The loaded scene; -1 and "" before the first load.
  static int activeSceneIndex();
  static const std::string& activeSceneName();
};

}  // namespace tf
