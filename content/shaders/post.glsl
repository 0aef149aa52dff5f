// The one pass over the finished scene: anti-aliasing, chromatic aberration and the vignette.
uniform sampler2D _MainTex;
uniform vec4 _Vignette;  // Colour and strength, which may pass 1.
uniform float _Aberration;
uniform float _Opacity;
uniform float _Smoothing;  // 0 leaves the edges as they were drawn.

vec3 Scene(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }

// Finds an edge from the brightness at the pixel's corners, and blurs along it, never across.
vec3 Smoothed(vec2 uv) {
    vec2 pixel = 1.0 / uScreenAndTime.xy;
    vec3 centre = Scene(uv);
    float a = Luma(Scene(uv + pixel * vec2(-0.5, -0.5)));
    float b = Luma(Scene(uv + pixel * vec2(0.5, -0.5)));
    float c = Luma(Scene(uv + pixel * vec2(-0.5, 0.5)));
    float d = Luma(Scene(uv + pixel * vec2(0.5, 0.5)));
    vec2 slope = vec2(b + d - a - c, c + d - a - b);
    float steepness = length(slope);
    vec2 along = vec2(-slope.y, slope.x) / max(steepness, 1e-4) * pixel * 0.9;
    vec3 blurred = (Scene(uv + along) + Scene(uv - along)) * 0.375 + centre * 0.25;
    return mix(centre, blurred, smoothstep(0.02, 0.08, steepness));
}

void main() {
    vec2 fromCentre = vUv - 0.5;
    float outwards = 2.0 * dot(fromCentre, fromCentre);
    vec3 color = _Smoothing > 0.0 ? Smoothed(vUv) : Scene(vUv);
    if (_Aberration > 0.0) {
        // Red out and blue in, the further the stronger, smeared over three samples so that a wide fringe
        // stays a fringe and does not split into copies.
        vec2 shift = fromCentre * outwards * _Aberration * 0.014;
        vec3 parted = vec3(0.0, color.g, 0.0);
        for (float i = 1.0; i <= 3.0; i += 1.0) {
            parted.r += Scene(vUv + shift * (i / 3.0)).r / 3.0;
            parted.b += Scene(vUv - shift * (i / 3.0)).b / 3.0;
        }
        color = mix(color, parted, min(outwards * 8.0, 1.0));
    }
    // Up to full strength the shade deepens; beyond it, it also creeps further in, never past black.
    float shade = 0.9 * smoothstep(0.08, 1.0, outwards);
    float strength = _Vignette.a;
    shade = strength <= 1.0 ? shade * strength : 1.0 - pow(1.0 - shade, strength);
    color = mix(color, _Vignette.rgb, shade);
    fragColor = vec4(color + Dither(), 1.0) * _Opacity;
}
