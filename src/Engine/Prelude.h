#pragma once

// What nearly every component's and asset's header needs.
#include <deque>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Callbacks.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
