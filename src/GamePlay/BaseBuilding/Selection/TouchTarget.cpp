/*
 * Turns a screen point into the plot, pen or base whose collider lies there in the world. The
 * search goes up through the parents, so the collider may sit on a child of the object it stands
 * for.
 */
#include "GamePlay/BaseBuilding/Selection/TouchTarget.h"

#include "Engine/Input/Collider.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"

TouchTarget TouchTarget::At(Vec2 screenPoint, std::string_view layer) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> hit = camera && Pointer::IsOnScreen(screenPoint)
                                  ? Physics::OverlapPoint(camera->ScreenToWorldPoint(screenPoint), layer)
                                  : nullptr;
    // Also the way out when there is no main camera or the point is off the screen.
    if (!hit)
        return {};
    if (const auto plot = hit->Owner().GetComponentInParent<SingleFarm_ResourceMaker>())
        return {.plot = plot};
    if (const auto pen = hit->Owner().GetComponentInParent<SinglePen_ResourceMaker>())
        return {.pen = pen};
    // Null too, if the collider belongs to none of the three.
    return {.base = hit->Owner().GetComponentInParent<Base_Selectable>()};
}
