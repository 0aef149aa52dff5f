// Ships, asteroids and mines: flat facets with a bright rim. The vertex colours are masks: red for the
// accent colour, green for a glow in the rim's colour, blue for darkening.
uniform vec4 _BaseColor;      // = 0.8 0.8 0.85 1
uniform vec4 _VertexColor01;  // = 1 0.5 0.2 1
uniform vec4 _FresnelColor;   // = 1 1 1 1
uniform vec4 _FlashColor;     // = 1 1 1 1
uniform float _FlashBool;
uniform float _RimStrength;   // = 0.75

void main() {
    vec3 facet = FacetNormal();
    vec3 eye = ToEye();
    vec3 paint = mix(_BaseColor.rgb, _VertexColor01.rgb, vColor.r) * (1.0 - 0.8 * vColor.b);
    float lit = max(dot(facet, -uLightDirection.xyz), 0.0);
    vec3 color = paint * (uAmbient.rgb + uLightColor.rgb * lit * 0.6);

    // Partly the smooth normal, so that the rim also creeps over the edge of a flat wing.
    float turned = 1.0 - clamp(dot(normalize(facet + 0.7 * normalize(vNormal + facet * 1e-4)), eye), 0.0, 1.0);
    float rim = smoothstep(0.3, 0.9, turned) * _RimStrength;
    color = mix(color, _FresnelColor.rgb, max(rim, vColor.g));
    // A hit lights the body up but keeps its facets, so that its shape still reads.
    color = mix(color, _FlashColor.rgb * (0.9 + 0.1 * lit), _FlashBool);
    fragColor = Premultiplied(vec4(Fogged(color), _BaseColor.a));
}
