// Lays _Color over the screen, except in up to eight holes. A hole is a turned rectangle in viewport units.
#pragma constant _HoleCount

uniform vec4 _Color;
uniform float _Feather;
uniform vec4 _Hole0, _Hole1, _Hole2, _Hole3, _Hole4, _Hole5, _Hole6, _Hole7;
uniform float _HoleRot0, _HoleRot1, _HoleRot2, _HoleRot3, _HoleRot4, _HoleRot5, _HoleRot6, _HoleRot7;
uniform sampler2D _HoleTex0, _HoleTex1, _HoleTex2, _HoleTex3, _HoleTex4, _HoleTex5, _HoleTex6, _HoleTex7;
uniform vec4 _HoleUV0, _HoleUV1, _HoleUV2, _HoleUV3, _HoleUV4, _HoleUV5, _HoleUV6, _HoleUV7;
uniform float _HoleUseTex0, _HoleUseTex1, _HoleUseTex2, _HoleUseTex3, _HoleUseTex4, _HoleUseTex5, _HoleUseTex6, _HoleUseTex7;

// How much of the overlay one hole leaves at this pixel.
float Cover(vec4 hole, float rotation, sampler2D shape, vec4 shapeUv, float usesShape) {
    vec2 axis = vec2(cos(rotation), sin(rotation));
    vec2 offset = screenPoint / _ScreenSize - hole.xy;
    vec2 local = vec2(dot(offset, axis), dot(offset, vec2(-axis.y, axis.x)));

    // Distances are measured in screen widths, so that the edge is as soft above a hole as beside it.
    vec2 toWidths = vec2(1.0, _ScreenSize.y / _ScreenSize.x);
    vec2 halfSize = 0.5 * hole.zw * toWidths;
    // A shaped hole is clear within the sprite's outline, and stands in a softer, rounder pool of light.
    float radius = usesShape * 0.8 * min(halfSize.x, halfSize.y);
    float outside = length(max(abs(local * toWidths) - halfSize + radius, 0.0)) - radius;
    float pool = 1.0 - smoothstep(0.0, max(_Feather, 0.0001), outside);

    vec2 fraction = local / hole.zw + 0.5;
    vec2 within = clamp(fraction, 0.0, 1.0);
    float outline = texture(shape, mix(shapeUv.xy, shapeUv.zw, within)).a * float(fraction == within);
    return 1.0 - mix(pool, max(outline, 0.7 * pool), usesShape);
}

vec4 Shade() {
    float cover = _Color.a;
    if (_HoleCount > 0.0) cover *= Cover(_Hole0, _HoleRot0, _HoleTex0, _HoleUV0, _HoleUseTex0);
    if (_HoleCount > 1.0) cover *= Cover(_Hole1, _HoleRot1, _HoleTex1, _HoleUV1, _HoleUseTex1);
    if (_HoleCount > 2.0) cover *= Cover(_Hole2, _HoleRot2, _HoleTex2, _HoleUV2, _HoleUseTex2);
    if (_HoleCount > 3.0) cover *= Cover(_Hole3, _HoleRot3, _HoleTex3, _HoleUV3, _HoleUseTex3);
    if (_HoleCount > 4.0) cover *= Cover(_Hole4, _HoleRot4, _HoleTex4, _HoleUV4, _HoleUseTex4);
    if (_HoleCount > 5.0) cover *= Cover(_Hole5, _HoleRot5, _HoleTex5, _HoleUV5, _HoleUseTex5);
    if (_HoleCount > 6.0) cover *= Cover(_Hole6, _HoleRot6, _HoleTex6, _HoleUV6, _HoleUseTex6);
    if (_HoleCount > 7.0) cover *= Cover(_Hole7, _HoleRot7, _HoleTex7, _HoleUV7, _HoleUseTex7);
    return vec4(_Color.rgb, 1.0) * cover * tint;
}
