// The backdrop: a soft gradient from the bottom of the screen to the top, leaning a little to one side,
// with a wide glow about one point, where the light seems to come from. It reads only its values and the
// size of the screen, so the renderer draws it once and copies it in until they change; a sky that reads a
// texture, the clock, the camera or the light is drawn every frame.
uniform vec4 _TopColor;      // = 0.08 0.1 0.25 1
uniform vec4 _BottomColor;   // = 0.45 0.3 0.5 1
uniform vec4 _GlowColor;     // = 1 0.75 0.6 1
uniform vec4 _Glow;          // = 0.25 0.2 0.6 0.5
uniform float _Lean;         // = 0.2

void main() {
    // _Glow: x and y on the screen, its radius in screen heights, and its strength.
    float aspect = uScreenAndTime.x / max(uScreenAndTime.y, 1.0);
    float height = clamp(vUv.y * (1.0 - _Lean) + (1.0 - vUv.x) * _Lean, 0.0, 1.0);
    vec3 color = mix(_BottomColor.rgb, _TopColor.rgb, smoothstep(0.0, 1.0, height));
    vec2 fromGlow = (vUv - _Glow.xy) * vec2(aspect, 1.0);
    float glow = exp(-dot(fromGlow, fromGlow) / max(_Glow.z * _Glow.z, 1e-4));
    color = mix(color, _GlowColor.rgb, glow * _Glow.w);
    fragColor = vec4(color + Dither(), 1.0);
}
