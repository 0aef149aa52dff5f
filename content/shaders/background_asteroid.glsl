// Asteroids of the backdrop, coloured by the sky behind them. The captured backdrop is read at two points
// on the screen, where the asteroid was and where it is, and blended between them by Lerp_Value; the facets
// then darken it, and the farther the asteroid, the more it fades into the sky.
uniform sampler2D _Background;
uniform vec4 PointOnGradient_01;
uniform vec4 PointOnGradient_02;
uniform float Lerp_Value;
uniform vec4 _Tint;          // = 0.5 0.5 0.6 0.3
uniform vec4 _RimColor;      // = 1 1 1 0.3
uniform vec4 _SunDirection;  // = 0.6 -0.35 0.7 0
uniform vec4 _Depth;         // = 10 110 0.7 0.65

void main() {
    // _Tint is the theme's colour of rock, and its alpha says how far it takes over from the sky; _Depth: distances of no and of most fading, the darkest
    // facet, and the most fading.
    vec3 sky = mix(texture(_Background, PointOnGradient_01.xy).rgb, texture(_Background, PointOnGradient_02.xy).rgb,
                   clamp(Lerp_Value, 0.0, 1.0));
    vec3 body = mix(sky, _Tint.rgb, _Tint.a);
    vec3 facet = FacetNormal();
    float lit = max(dot(facet, -normalize(_SunDirection.xyz)), 0.0);
    vec3 color = body * mix(_Depth.z, 1.2, lit);
    float turned = 1.0 - clamp(dot(facet, ToEye()), 0.0, 1.0);
    color = mix(color, _RimColor.rgb, smoothstep(0.4, 0.95, turned) * _RimColor.a);
    float far = smoothstep(_Depth.x, _Depth.y, distance(uEye.xyz, vWorld));
    color = mix(color, sky, far * _Depth.w);
    fragColor = vec4(color, 1.0);
}
