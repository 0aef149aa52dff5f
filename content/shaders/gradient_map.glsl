// Repaints a picture by its brightness, from the shadow colour through the middle one to the highlight.
uniform sampler2D _MainTex;
uniform vec4 _Shadow;     // = 0 0 0 1
uniform vec4 _Middle;     // = 0.5 0.5 0.5 1
uniform vec4 _Highlight;  // = 1 1 1 1

void main() {
    vec4 texel = texture(_MainTex, vUv, -0.4);
    float level = 2.0 * Luma(texel.rgb) / max(texel.a, 0.001);
    vec3 color = mix(mix(_Shadow.rgb, _Middle.rgb, min(level, 1.0)), _Highlight.rgb, max(level - 1.0, 0.0));
    fragColor = Premultiplied(vec4(color, texel.a) * vColor);
}
