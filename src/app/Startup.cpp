#include "app/Startup.h"

#include "content/Content.h"
#include "content/shell/SplashContent.h"
#include "economy/social/SocialManager.h"
#include "engine/assets/Resources.h"
#include "foundation/input/GeneralInput.h"
#include "foundation/shell/MainController.h"
#include "standins/LocalSignIn.h"
#include "standins/StandIns.h"

namespace Brimo {

namespace {

void BuildMainScene() {
    Resources::BuildInto(splashScreenTemplate, GameObject::Create("SplashScreen"));
    GameObject::Create("MainController").AddComponent<MainController>();
}

}  // namespace

void SetUpGame() {
    RegisterContent();
    Scene::Register(mainScene, BuildMainScene);
    InstallStandIns();
    SocialManager::SetService(std::make_shared<LocalSignIn>());
    InputConfig::useKeyboardInput = true;
}

}  // namespace Brimo
