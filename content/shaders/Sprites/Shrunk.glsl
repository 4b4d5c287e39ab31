// For art that is drawn far below its size: four filtered samples to a pixel keep its outlines smooth, without the
// memory that mipmaps would take.
vec4 Shade() {
    vec2 across = 0.25 * dFdx(uv), up = 0.25 * dFdy(uv);
    return 0.25 * tint * (texture(_MainTex, uv + across + up) + texture(_MainTex, uv + across - up) +
                          texture(_MainTex, uv - across + up) + texture(_MainTex, uv - across - up));
}
