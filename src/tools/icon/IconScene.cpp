#include "tools/icon/IconScene.h"

#include <SDL.h>

#include <memory>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "game/Ball.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/FontHolder.h"
#include "look/MaterialHolder.h"
#include "look/ObjectPool.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/system.h"
#include "records/GameEnums.h"
#include "scene/ResourceHolders.h"
#include "tools/icon/IconFrame.h"

namespace {
// The target mid-swell: a merge target grows to 1.5 times its radius before it settles.
constexpr float kTargetSwell = 1.3f;

// The "2" flies in from the lower left and stops just short of touching, so that both discs
// still read as discs at 64 pixels. The pair is centred a little up and right of the picture's
// centre, which leaves room for the shadows falling to the lower left.
constexpr float kTargetX = 0.85f;
constexpr float kTargetY = 0.85f;
constexpr float kGap = 0.12f;

IconPixel PixelOf(uint32_t argb) {
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
}

IconImage ImageOf(SDL_Surface* surface) {
    IconImage image(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            image.at(x, y) = PixelOf(row[x]);
        }
    }
    SDL_UnlockSurface(surface);
    return image;
}
}  // namespace

IconScene::IconScene() {
    // The colors derived from random hues are not drawn here, but the icon must come out the
    // same on every build.
    Random::SetGlobalSeed(1);
    System::Install(&_system);
    GameObject* holders = GameObject::Create("Holders");
    BuildResourceHolders(&holders->transform());
    FontHolder::Initialize(SystemLanguage::English);
    ColorSet::Initialize();
    CurveHolder::Initialize();
    MaterialHolder::Initialize();
    ObjectPool::Initialize();
    BuildCamera();

    GameObject* chain = GameObject::Create("BallOwner");
    _owner = chain->AddComponent<BallOwner>();
    _owner->_transform = &chain->transform();
    _owner->_data = std::make_shared<BallOwnerData>();
    _owner->Set_ownerType(OwnerType::PLAYER);
    const float targetRadius = InGame_Imp::GetBallRadius_ByPower(3) * kTargetSwell;
    const float apart = targetRadius + InGame_Imp::GetBallRadius_ByPower(2) + kGap;
    const float diagonal = apart * 0.70710678f;
    _target = MakeBall(3, kTargetX, kTargetY);
    _merging = MakeBall(2, kTargetX - diagonal, kTargetY - diagonal);
    _target->SetRadius(targetRadius);
}

// Everything the scene set (the seed, the fonts, the installed system) goes back to its start.
IconScene::~IconScene() {
    Scene::Clear();
    StartState::Restore();
}

void IconScene::BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
    _camera = object->AddComponent<Camera>();
    _camera->isMain = true;
    _camera->orthographicSize = kViewWidth * 0.5f;  // the picture is square
    _camera->backgroundColor = ColorSet::_Color_Background();
}

Ball* IconScene::MakeBall(int power, float x, float y) {
    Ball* ball = ObjectPool::GetObject<Ball>(_owner->_transform);
    ball->Initialize(std::make_shared<BallData>(power, Vector3(x, y, 0.0f)));
    ball->SetOwner(_owner, {}, {});
    ball->gameObject().SetActive(true);
    return ball;
}

IconImage IconScene::DrawIcon(int size) {
    IconImage image = Render(size * kSupersampling).Downsample(kSupersampling);
    if (!image.empty()) {
        IconFrame(size).Apply(image, ColorSet::_Color_Line());
    }
    return image;
}

IconImage IconScene::DrawMaskableIcon(int size) {
    // The same picture seen from further away, so that it fits the safe zone.
    _camera->orthographicSize = kViewWidth * 0.5f / kMaskableSafeZone;
    IconImage image = Render(size * kSupersampling).Downsample(kSupersampling);
    _camera->orthographicSize = kViewWidth * 0.5f;
    return image;
}

IconImage IconScene::Render(int size) {
    _system.SetScreenSize(size, size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Cannot create the icon's surface: ") + SDL_GetError());
        return {};
    }
    IconImage image;
    if (RenderSceneToSurface(surface)) {
        image = ImageOf(surface);
    }
    SDL_FreeSurface(surface);
    return image;
}
