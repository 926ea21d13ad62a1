/*
 * Turns a seed into plain ball records, builds scene objects from them and moves those every
 * frame. Build makes the camera, frame and text, then one small object tree per record, and hands
 * each tree's root with its velocity and radius to a single StressMotion. Update shifts only the
 * roots. The objects use materials owned by StressScene, so the scene must be cleared before its
 * StressScene is destroyed.
 */
#include "StressScene.h"

#include <memory>
#include <random>
#include <string>

#include "engine/log.h"
#include "platform/font.h"

namespace {
const Color kBackground(0.0627f, 0.0627f, 0.0627f);
const Color kLine(0.9686f, 0.9686f, 0.9686f);
const Color kShadow(0.9686f, 0.9686f, 0.9686f, 0.3f);
const Color kChainColors[] = {{0.4435f, 0.5936f, 1.0f},
                              {1.0f, 0.4035f, 0.5535f},
                              {1.0f, 0.1309f, 0.1309f},
                              {0.3529f, 0.803f, 0.203f}};

float HalfWidth() {
    return StressScene::kWidth * 0.5f - StressScene::kInset;
}
float HalfHeight() {
    return StressScene::kHeight * 0.5f - StressScene::kInset;
}
}  // namespace

std::vector<StressBall> StressScene::Describe(unsigned seed) {
    // All values come from one generator, so adding, removing or reordering a draw below changes
    // the rest of the scene for the same seed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<StressBall> balls;
    for (int i = 0; i < kBalls; ++i) {
        StressBall b;
        b.radius = 10.0f + 34.0f * unit(random);
        // The range shrinks by the radius, so a ball starts within the limits StressMotion::Update
        // enforces: with radius 44, x lies within 258 - 44 = 214 of the centre.
        b.position = {(HalfWidth() - b.radius) * (2.0f * unit(random) - 1.0f),
                      (HalfHeight() - b.radius) * (2.0f * unit(random) - 1.0f), 0.0f};
        const float angle = 2.0f * Mathf::PI * unit(random);
        const float speed = 2.0f + 2.0f * unit(random);
        b.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        b.color = kChainColors[i % 4];
        b.number = 1 + static_cast<int>(unit(random) * 64.0f);
        // Radius 10 gives -0.3 and radius 44 gives -0.5; the camera stands at z = -10, so the
        // lower value is nearer.
        b.z = -0.3f - 0.2f * (b.radius - 10.0f) / 34.0f;  // bigger balls nearer, as in play
        balls.push_back(b);
    }
    return balls;
}

Material* StressScene::NewMaterial(Shader shader, Color color) {
    // Each material is a separate allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    _materials.push_back(std::make_unique<Material>(shader));
    _materials.back()->color = color;
    return _materials.back().get();
}

bool StressScene::Build(unsigned seed) {
    _labelFont = Font::Find("Comfortaa:bold");
    _koreanFont = Font::Find("NanumSquareRound:bold");
    _englishFont = _labelFont;
    // Checked before any object is created, so a failed Build adds nothing to the scene.
    if (_labelFont == nullptr || _koreanFont == nullptr) {
        Log::Error("The stress scene needs fonts-comfortaa and fonts-nanum");
        return false;
    }
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = kHeight * 0.5f;
    camera->backgroundColor = kBackground;
    AddFrameAndText();
    auto* motion = GameObject::Create("Motion")->AddComponent<StressMotion>();
    for (const StressBall& ball : Describe(seed)) {
        motion->movers.push_back({AddBall(ball), ball.velocity, ball.radius});
    }
    return true;
}

Transform* StressScene::AddBall(const StressBall& ball) {
    GameObject* root = GameObject::Create("Ball");
    // The root keeps its scale; only the children are scaled, so their offsets stay in pixels
    // whatever the radius.
    root->transform().localPosition = ball.position;
    const Vector3 diameter = Vector3::one() * (2.0f * ball.radius);

    GameObject* model = GameObject::Create("Model", &root->transform());
    model->transform().localPosition = {0.0f, 0.0f, ball.z};
    model->transform().localScale = diameter;
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(NewMaterial(Shader::Disc, ball.color));

    GameObject* shadow = GameObject::Create("Shadow", &root->transform());
    shadow->transform().localPosition = ShadowOffset();
    shadow->transform().localScale = diameter;
    shadow->AddComponent<MeshRenderer>()->SetSharedMaterial(NewMaterial(Shader::Disc, kShadow));

    GameObject* label = GameObject::Create("Label", &root->transform());
    // Just in front of its own disc. Shadows (0.1) and trails (0.2) lie behind all discs.
    label->transform().localPosition = {0.0f, 0.0f, ball.z - 0.0125f};
    label->transform().localScale = diameter * 0.1f;
    auto* text = label->AddComponent<TextMesh>();
    text->text = std::to_string(ball.number);
    text->font = _labelFont;
    text->fontStyle = FontStyle::Bold;
    text->color = kLine;
    text->characterSize = text->text.size() == 1 ? 6.4f : 4.6f;

    GameObject* trailObject = GameObject::Create("Trail", &root->transform());
    trailObject->transform().localPosition = {0.0f, 0.0f, 0.2f};
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    trail->SetSharedMaterial(NewMaterial(Shader::Trail, ball.color));
    // 15.5 frames, about 0.258 s: a point 15 frames old is still alive and one of 16 is not. The
    // half frame keeps rounding from deciding which.
    trail->time = (static_cast<float>(kTrailPoints) - 0.5f) * kFrame;  // 16 points alive
    trail->minVertexDistance = 0.5f;
    trail->startWidth = ball.radius;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 1.0f, 1.0f, 0.6f);
    trail->endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return &root->transform();
}

void StressScene::AddFrameAndText() {
    Material* line = NewMaterial(Shader::FlatQuad, kLine);
    const float w = HalfWidth(), h = HalfHeight(), lw = kLineWidth;
    // Centre and size of each line. With w = 258 and h = 468 they are 520 and 940 long; the extra
    // line width fills the corners, where the centre lines meet.
    const Vector3 places[4][2] = {{{0.0f, h, 0.0f}, {2 * w + lw, lw, 1.0f}},
                                  {{0.0f, -h, 0.0f}, {2 * w + lw, lw, 1.0f}},
                                  {{-w, 0.0f, 0.0f}, {lw, 2 * h + lw, 1.0f}},
                                  {{w, 0.0f, 0.0f}, {lw, 2 * h + lw, 1.0f}}};
    for (const auto& place : places) {
        GameObject* object = GameObject::Create("Line");
        object->transform().localPosition = place[0];
        object->transform().localScale = place[1];
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(line);
    }
    const std::pair<const char*, Font*> lines[] = {{kKoreanText, _koreanFont},
                                                   {kEnglishText, _englishFont}};
    float y = h - 40.0f;
    for (const auto& [words, font] : lines) {
        GameObject* object = GameObject::Create("Text");
        object->transform().localPosition = {0.0f, y, -1.0f};
        auto* text = object->AddComponent<TextMesh>();
        text->text = words;
        text->font = font;
        text->characterSize = kTextSize;
        text->color = kLine;
        y -= 44.0f;
    }
}

void StressMotion::Update() {
    const float w = StressScene::kWidth * 0.5f - StressScene::kInset;
    const float h = StressScene::kHeight * 0.5f - StressScene::kInset;
    for (Mover& m : movers) {
        Vector3 p = m.transform->localPosition + m.velocity;
        // Velocity is in pixels per call, with no time factor. The clamp below puts the centre
        // back on the limit, so the next step leads inward and does not flip again: with radius 10
        // the limit is 248, and a ball at 247 moving by 3 reaches 250, turns, is set to 248 and
        // goes on to 245. The axes are tested apart, so a corner hit turns both.
        if (p.x < -w + m.radius || p.x > w - m.radius) {
            m.velocity.x = -m.velocity.x;
        }
        if (p.y < -h + m.radius || p.y > h - m.radius) {
            m.velocity.y = -m.velocity.y;
        }
        p.x = Mathf::Clamp(p.x, -w + m.radius, w - m.radius);
        p.y = Mathf::Clamp(p.y, -h + m.radius, h - m.radius);
        m.transform->localPosition = p;
    }
}
