/*
 * Keeps the object's own RectTransform in This when it awakes.
 */
#include "ui/UISizeFitter.h"

#include "engine/ui/RectTransform.h"

void UISizeFitter::Awake() { This = GetComponent<engine::RectTransform>(); }
