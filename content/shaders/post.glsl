// The one pass over the finished scene: anti-aliasing, chromatic aberration and the vignette. With PLAIN
// defined it only smooths the edges; the renderer takes that whenever there is no aberration or vignette to
// show, because a software renderer pays for every line of them even where they change nothing.
uniform sampler2D _MainTex;
uniform vec4 _Vignette;  // Colour and strength, which may pass 1.
uniform float _Aberration;
uniform float _Opacity;
uniform float _Smoothing;  // 0 leaves the edges as they were drawn.

vec3 Scene(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }

// Finds an edge from the brightness at the pixel's corners, and blurs along it, never across. The nine
// pixels about this one hold all that is needed: a corner is the mean of four of them, and each of the two
// points along the edge lies less than a pixel away, between four of them.
vec3 Smoothed() {
    const ivec2 kFirst = ivec2(0);
    ivec2 here = ivec2(gl_FragCoord.xy), last = textureSize(_MainTex, 0) - 1;
    vec3 near[9];
    float luma[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            ivec2 at = clamp(here + ivec2(column - 1, row - 1), kFirst, last);
            near[row * 3 + column] = texelFetch(_MainTex, at, 0).rgb;
            luma[row * 3 + column] = Luma(near[row * 3 + column]);
        }
    }
    float a = luma[0] + luma[1] + luma[3] + luma[4], b = luma[1] + luma[2] + luma[4] + luma[5];
    float c = luma[3] + luma[4] + luma[6] + luma[7], d = luma[4] + luma[5] + luma[7] + luma[8];
    vec2 slope = vec2(b + d - a - c, c + d - a - b) * 0.25;
    float steepness = length(slope);
    vec2 along = vec2(-slope.y, slope.x) / max(steepness, 1e-4) * 0.9;

    // Bilinear between the centre, its neighbours on the side of `along` and the corner between them, and
    // the same on the other side for the point behind.
    vec3 centre = near[4];
    bool right = along.x > 0.0, up = along.y > 0.0;
    vec3 aside = right ? near[5] : near[3], otherSide = right ? near[3] : near[5];
    vec3 above = up ? near[7] : near[1], below = up ? near[1] : near[7];
    vec3 corner = up ? (right ? near[8] : near[6]) : (right ? near[2] : near[0]);
    vec3 otherCorner = up ? (right ? near[0] : near[2]) : (right ? near[6] : near[8]);
    vec2 share = abs(along);
    vec3 ahead = mix(mix(centre, aside, share.x), mix(above, corner, share.x), share.y);
    vec3 behind = mix(mix(centre, otherSide, share.x), mix(below, otherCorner, share.x), share.y);
    vec3 blurred = (ahead + behind) * 0.375 + centre * 0.25;
    return mix(centre, blurred, smoothstep(0.02, 0.08, steepness));
}

void main() {
#ifdef PLAIN
    vec3 color = Smoothed();
#else
    vec2 fromCentre = vUv - 0.5;
    float outwards = 2.0 * dot(fromCentre, fromCentre);
    vec3 color = _Smoothing > 0.0 ? Smoothed() : Scene(vUv);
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
#endif
    fragColor = vec4(color + Dither(), 1.0) * _Opacity;
}
